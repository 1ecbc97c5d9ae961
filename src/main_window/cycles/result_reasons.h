#pragma once

// Why the results the cycles last wrote are "-" (or an interval of 0), panel by panel, and what
// the lookup made of the bearing number; the window shows them beside the results.

#include "calculation/general_point.h"
#include "calculation/point_reasons.h"

#include <QObject>

#include <optional>
#include <string>

namespace quenra {

// The reasons of one panel's result labels as they stand.
struct PanelReasons
{
    std::optional<Reason> volume;
    std::optional<Reason> interval;
    std::optional<Reason> feed; // of the setting and both feed rates

    bool operator==(const PanelReasons &) const = default;
};

// How the bearing number in the General Bearing panel was found.
struct NumberNote
{
    NumberStatus status = NumberStatus::Unfilled;
    std::string foundAs;
    bool sealed = false;

    bool operator==(const NumberNote &) const = default;
};

class ResultReasons : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const PanelReasons &general() const { return m_general; }
    const PanelReasons &motor() const { return m_motor; }
    const NumberNote &numberNote() const { return m_numberNote; }

    // Each raises changed() when it changes something.
    void setGeneral(const PanelReasons &reasons);
    void setMotor(const PanelReasons &reasons);
    void setNumberNote(const NumberNote &note);

signals:
    void changed();

private:
    PanelReasons m_general;
    PanelReasons m_motor;
    NumberNote m_numberNote;
};

} // namespace quenra
