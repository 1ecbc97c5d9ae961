// The engine as the browser page sees it: the catalogues loaded from bytes, one lube point of
// either panel computed whole, the K captions, and the words of reasons and marks in either
// language. Values cross as plain JavaScript objects; reasons travel as their codes and are
// worded here, by the same functions as the window's.

#include "calculation/condition_factor.h"
#include "calculation/general_point.h"
#include "calculation/motor_point.h"
#include "calculation/number_rules.h"
#include "calculation/point_steps.h"
#include "calculation/working_hours.h"
#include "catalogue_check.h"
#include "wording/partly_read.h"
#include "wording/reason_words.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

using emscripten::val;

namespace quenra::web {

namespace {

Language languageOf(int language)
{
    // Language code 2 selects Chinese; any other value, including 1, selects English.
    return language == 2 ? Language::Chinese : Language::English;
}

bool isGiven(const val &value)
{
    // Both null and undefined count as absent, so the page may omit a property or set it to null.
    return !value.isNull() && !value.isUndefined();
}

std::string text(const val &object, const char *name)
{
    // An absent property reads as an empty string, which the engine's functions receive like an
    // empty box.
    const val value = object[name];
    return isGiven(value) ? value.as<std::string>() : std::string();
}

std::optional<std::string> optionalText(const val &value)
{
    // Unlike text(), this keeps absent apart from empty, as std::nullopt.
    return isGiven(value) ? std::optional<std::string>(value.as<std::string>()) : std::nullopt;
}

template<class T> val orNull(const std::optional<T> &value)
{
    // std::nullopt becomes JavaScript null; a present value goes through val's constructor.
    return value ? val(*value) : val::null();
}

// [temperature, contamination, moisture, vibration, shaft], positions from 1.
ConditionPositions positions(const val &array)
{
    // An absent array leaves every position at ConditionPositions' defaults. A given array is read
    // by index, so the page must send all five entries in the order above.
    ConditionPositions p;
    if (!isGiven(array))
        return p;
    p.temperature = array[0].as<int>();
    p.contamination = array[1].as<int>();
    p.moisture = array[2].as<int>();
    p.vibration = array[3].as<int>();
    p.shaftOrientation = array[4].as<int>();
    return p;
}

KInput kInput(const val &k)
{
    // k.text may be null or missing, but k.adjusted is read as a boolean directly and is not
    // checked for absence.
    KInput input;
    input.text = optionalText(k["text"]);
    input.adjusted = k["adjusted"].as<bool>();
    input.conditions = positions(k["conditions"]);
    return input;
}

LubricatorInput lubricatorInput(const val &lubricator)
{
    // The initializer order is name, chosenAnew flag, capacity text; an absent name or capacity
    // becomes an empty string.
    return {text(lubricator, "name"), lubricator["chosenAnew"].as<bool>(),
            text(lubricator, "capacity")};
}

val reasonValue(const std::optional<Reason> &reason)
{
    // Enums cross to the page as integers. The page turns them into words by passing the object
    // back to reasonSentence or reasonLine, where reasonFrom rebuilds the Reason.
    if (!reason)
        return val::null();
    val out = val::object();
    out.set("kind", static_cast<int>(reason->kind));
    out.set("field", static_cast<int>(reason->field));
    out.set("need", static_cast<int>(reason->need));
    out.set("read", reason->read);
    out.set("other", reason->other);
    return out;
}

// Reverses reasonValue: the integers are cast back to the enums as given, and an absent object
// means no reason.
std::optional<Reason> reasonFrom(const val &value)
{
    if (!isGiven(value))
        return std::nullopt;
    Reason reason;
    reason.kind = static_cast<ReasonKind>(value["kind"].as<int>());
    reason.field = static_cast<PointField>(value["field"].as<int>());
    reason.need = static_cast<FieldNeed>(value["need"].as<int>());
    reason.read = text(value, "read");
    reason.other = text(value, "other");
    return reason;
}

val figureValue(const Figure &figure)
{
    val out = val::object();
    out.set("text", figure.text);
    out.set("reason", reasonValue(figure.reason));
    return out;
}

val feedValue(const FeedFigures &feed)
{
    val out = val::object();
    out.set("setting", feed.setting);
    out.set("perDay", feed.perDay);
    out.set("perMonth", feed.perMonth);
    out.set("reason", reasonValue(feed.reason));
    return out;
}

// Both panels set these fields the same way, so the page reads them alike for either panel.
void setCommon(val &out, const LubricatorInForce &lubricator, double k, const std::string &kText,
               const Figure &volume, const Figure &interval, const FeedFigures &feed)
{
    out.set("capacityFromCatalogue", orNull(lubricator.capacityFromCatalogue));
    out.set("capacity", lubricator.capacity);
    out.set("k", k);
    out.set("kText", kText);
    out.set("volume", figureValue(volume));
    out.set("interval", figureValue(interval));
    out.set("feed", feedValue(feed));
}

// A null lookup becomes null; each missing measure inside it becomes null as well.
val lookupValue(const std::optional<BearingLookupResult> &lookup)
{
    if (!lookup)
        return val::null();
    val out = val::object();
    out.set("found", lookup->found);
    out.set("typeIndex", orNull(lookup->typeIndex));
    out.set("outsideDiameter", orNull(lookup->outsideDiameter));
    out.set("bore", orNull(lookup->bore));
    out.set("width", orNull(lookup->width));
    out.set("ductFromSide", orNull(lookup->ductFromSide));
    return out;
}

} // namespace

// The catalogues and tables one page computes with; replaced whole when the user loads
// another catalogue, so a failed load leaves the one in use as it was.
class Engine
{
public:
    // Loads both catalogues from their bytes (a Uint8Array, or null for a file that could not
    // be read) into a new set of data, which takes over only when keep() says so.
    val load(const val &lubricatorBytes, const val &bearingBytes)
    {
        // Embind converts a Uint8Array to a std::string holding its bytes. Null or undefined
        // becomes nullopt, meaning a file that could not be read.
        const auto bytes = [](const val &value) {
            return isGiven(value) ? std::optional<std::string>(value.as<std::string>())
                                  : std::nullopt;
        };
        // Only m_candidate changes here. m_data, which computeGeneral and computeMotor use, stays
        // as it was until keep().
        m_candidate = loadCalculationDataFromBytes(bytes(lubricatorBytes), bytes(bearingBytes));
        const CatalogueLoad &load = m_candidate.catalogues;
        val out = val::object();
        out.set("message", orNull(load.failureMessage));
        val warnings = val::array();
        for (const std::string &warning : load.warnings)
            warnings.call<void>("push", warning);
        out.set("warnings", warnings);
        val entries = val::array();
        for (const std::string &entry : load.lubricatorEntries)
            entries.call<void>("push", entry);
        out.set("entries", entries);
        out.set("listComplete", load.lubricatorListComplete);
        // The counts are sent as doubles because JavaScript numbers are doubles.
        const CatalogueCheck check = checkCatalogues(load);
        out.set("lubricatorLines", static_cast<double>(check.lubricatorLines));
        out.set("usableLubricators", static_cast<double>(check.usableLubricators));
        out.set("bearingLines", static_cast<double>(check.bearingLines));
        out.set("usableBearings", static_cast<double>(check.usableBearings));
        return out;
    }

    // Puts the data of the last load in force, or lets it go.
    void keep()
    {
        // keep() is meant to follow a load(): a second keep() without a new load moves the emptied
        // candidate into m_data.
        m_data = std::move(m_candidate);
        m_candidate = {};
    }
    // Drops the candidate; the data in force is untouched.
    void discard() { m_candidate = {}; }

    val computeGeneral(const val &in) const
    {
        GeneralPointInput input;
        input.bearingNumber = text(in, "bearingNumber");
        input.lookUpNumber = in["lookUpNumber"].as<bool>();
        const val type = in["typeIndex"];
        // A negative or absent typeIndex leaves input.typeIndex at its default.
        if (isGiven(type) && type.as<int>() >= 0)
            input.typeIndex = type.as<int>();
        input.outsideDiameter = text(in, "outsideDiameter");
        input.bore = text(in, "bore");
        input.width = text(in, "width");
        input.ductFromSide = in["ductFromSide"].as<bool>();
        input.speed = text(in, "speed");
        input.hours = text(in, "hours");
        input.k = kInput(in["k"]);
        input.lubricator = lubricatorInput(in["lubricator"]);
        // Computes with the kept data; before the first keep() that is a default-constructed
        // CalculationData.
        const GeneralPoint point = computeGeneralPoint(input, m_data);

        val out = val::object();
        out.set("numberStatus", static_cast<int>(point.numberStatus));
        out.set("foundAs", point.foundAs);
        out.set("sealed", point.sealed);
        out.set("lookup", lookupValue(point.lookup));
        out.set("typeIndex", orNull(point.typeIndex));
        out.set("outsideDiameter", point.outsideDiameter);
        out.set("bore", point.bore);
        out.set("width", point.width);
        out.set("ductFromSide", point.ductFromSide);
        out.set("hours", point.hours);
        out.set("hoursCapped", point.hoursCapped);
        setCommon(out, point.lubricator, point.k, point.kText, point.volume, point.interval,
                  point.feed);
        return out;
    }

    val computeMotor(const val &in) const
    {
        MotorPointInput input;
        const val series = in["series"];
        // The series and sizeOption fields are set only when the page gives them; otherwise
        // MotorPointInput's defaults stay.
        if (isGiven(series))
            input.series = series.as<unsigned>();
        const val size = in["sizeOption"];
        if (isGiven(size))
            input.sizeOption = size.as<unsigned>();
        input.speed = text(in, "speed");
        input.hours = text(in, "hours");
        input.k = kInput(in["k"]);
        input.lubricator = lubricatorInput(in["lubricator"]);
        const MotorPoint point = computeMotorPoint(input, m_data);

        val out = val::object();
        out.set("key", point.key);
        out.set("hours", point.hours);
        out.set("hoursCapped", point.hoursCapped);
        setCommon(out, point.lubricator, point.k, point.kText, point.volume, point.interval,
                  point.feed);
        return out;
    }

private:
    // The data in force, read by both compute methods.
    CalculationData m_data;
    // The result of the last load, held until keep() or discard().
    CalculationData m_candidate;
};

namespace {

// Returns null when generalKText yields no caption for this type and these positions.
val generalK(int typeIndex, const val &conditions)
{
    return orNull(generalKText(typeIndex, positions(conditions)));
}

val motorK(const val &conditions)
{
    return orNull(motorKText(positions(conditions)));
}

std::string sentence(const val &reason, int language)
{
    const std::optional<Reason> r = reasonFrom(reason);
    // A null or missing reason gives an empty sentence.
    return r ? reasonSentence(*r, languageOf(language)) : std::string();
}

std::string line(const val &volume, const val &interval, const val &feed, bool motorPanel,
                 int numberStatus, const std::string &foundAs, bool sealed, int language)
{
    // Each of the three reason objects may be null; number statuses and languages arrive as
    // integers from codes().
    return reasonLine(reasonFrom(volume), reasonFrom(interval), reasonFrom(feed), motorPanel,
                      static_cast<NumberStatus>(numberStatus), foundAs, sealed,
                      languageOf(language));
}

std::string numberNote(int numberStatus, const std::string &foundAs, bool sealed, int language)
{
    return bearingNumberNote(static_cast<NumberStatus>(numberStatus), foundAs, sealed,
                             languageOf(language));
}

std::string boxNote(const std::string &box, int reading, int language)
{
    return partlyReadNote(box, static_cast<NumberReading>(reading), languageOf(language));
}

// This and the wrappers below let the page read and format numbers by the same rules as the
// engine.
double leading(const std::string &caption)
{
    return leadingNumber(caption);
}

std::string general(double value)
{
    return generalForm(value);
}

bool unfilled(const std::string &box)
{
    return point_steps::isUnfilled(box);
}

val cappedHours(const std::string &hours)
{
    // Null when cappedHoursText returns nothing for this text.
    return orNull(cappedHoursText(hours));
}

// The codes the page names: reason fields, number statuses and box readings.
val codes()
{
    // The values are read from the enums themselves, so the page need not hard-code them and stays
    // in step if they are renumbered.
    val out = val::object();
    val fields = val::object();
    fields.set("OutsideDiameter", static_cast<int>(PointField::OutsideDiameter));
    fields.set("Bore", static_cast<int>(PointField::Bore));
    fields.set("Width", static_cast<int>(PointField::Width));
    fields.set("Speed", static_cast<int>(PointField::Speed));
    fields.set("Hours", static_cast<int>(PointField::Hours));
    fields.set("AdjustedFactor", static_cast<int>(PointField::AdjustedFactor));
    fields.set("Capacity", static_cast<int>(PointField::Capacity));
    out.set("field", fields);
    val status = val::object();
    status.set("Unfilled", static_cast<int>(NumberStatus::Unfilled));
    status.set("Exact", static_cast<int>(NumberStatus::Exact));
    status.set("FoundAs", static_cast<int>(NumberStatus::FoundAs));
    status.set("NotFound", static_cast<int>(NumberStatus::NotFound));
    out.set("numberStatus", status);
    val reading = val::object();
    reading.set("LeadingNumber", static_cast<int>(NumberReading::LeadingNumber));
    reading.set("StrictNumber", static_cast<int>(NumberReading::StrictNumber));
    reading.set("Text", static_cast<int>(NumberReading::Text));
    out.set("reading", reading);
    return out;
}

} // namespace

} // namespace quenra::web

EMSCRIPTEN_BINDINGS(quenra_engine)
{
    using namespace emscripten;
    using quenra::web::Engine;
    // The page creates an Engine with new and calls these methods on it under these JavaScript
    // names.
    class_<Engine>("Engine")
        .constructor<>()
        .function("load", &Engine::load)
        .function("keep", &Engine::keep)
        .function("discard", &Engine::discard)
        .function("computeGeneral", &Engine::computeGeneral)
        .function("computeMotor", &Engine::computeMotor);
    // The JavaScript names match the engine's own functions, while the C++ sides are the local
    // wrappers that convert val and integer arguments.
    function("generalKText", &quenra::web::generalK);
    function("motorKText", &quenra::web::motorK);
    function("reasonSentence", &quenra::web::sentence);
    function("reasonLine", &quenra::web::line);
    function("bearingNumberNote", &quenra::web::numberNote);
    function("partlyReadNote", &quenra::web::boxNote);
    function("leadingNumber", &quenra::web::leading);
    function("generalForm", &quenra::web::general);
    function("isUnfilled", &quenra::web::unfilled);
    function("cappedHoursText", &quenra::web::cappedHours);
    function("codes", &quenra::web::codes);
}
