/*
 * Draws the printed plan's pages into a PDF file with cairo, using Pango to lay out text in a
 * Latin and a Traditional Chinese font. The constructor makes one surface, one cairo context and
 * one Pango layout that every text call reuses. prepare sets up that layout for a text, width and
 * style. metrics caches each style's line height and baseline. height and text then place text so
 * its first baseline sits at the style's shared baseline below the given top. Failures show only
 * through cairo's status, read by ok and error, and the file is complete only after finish.
 */
#include "plan/pdf_canvas.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

namespace quenra::plan {

namespace {

// Pango falls back through this list per character, so Latin and Chinese text can share one
// string.
constexpr const char *kFamilies = "Carlito, Noto Sans CJK TC";
// A line in both scripts: the tallest ascent of the fonts sets the baseline of every line.
constexpr const char *kBothScripts = "Ag測";

PangoFontDescription *fontFor(const TextStyle &style)
{
    PangoFontDescription *font = pango_font_description_from_string(kFamilies);
    // Sizes are absolute in Pango units; with the 72 dpi resolution set below, that makes them
    // points, the page's own unit.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return font;
}

void setColour(cairo_t *cairo, Colour colour)
{
    cairo_set_source_rgb(cairo, colour.red, colour.green, colour.blue);
}

} // namespace

// A surface that cannot be created at `path` is still returned by cairo in an error state, which
// ok and error report.
PdfCanvas::PdfCanvas(const std::string &path, double width, double height)
    : m_surface(cairo_pdf_surface_create(path.c_str(), width, height)),
      m_cairo(cairo_create(m_surface)),
      m_fonts(pango_cairo_font_map_new()),
      m_context(pango_font_map_create_context(m_fonts))
{
    // Font sizes in points, as the page's lengths; outlines unhinted, as print wants them.
    pango_cairo_context_set_resolution(m_context, 72);
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    // Han characters in their Traditional Chinese forms.
    pango_context_set_language(m_context, pango_language_from_string("zh-tw"));
    // Applies the cairo context's transformation and the options set above to the Pango context
    // before the layout is made from it.
    pango_cairo_update_context(m_cairo, m_context);
    m_layout = pango_layout_new(m_context);
}

PdfCanvas::~PdfCanvas()
{
    // Released in reverse order of creation: layout, Pango context, font map, then the cairo
    // context before its surface.
    g_object_unref(m_layout);
    g_object_unref(m_context);
    g_object_unref(m_fonts);
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}

bool PdfCanvas::ok()
{
    return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS
        && cairo_status(m_cairo) == CAIRO_STATUS_SUCCESS;
}

std::string PdfCanvas::error()
{
    // The surface's status is reported first; the context's is used only when the surface has
    // none.
    const cairo_status_t status = cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS
        ? cairo_surface_status(m_surface)
        : cairo_status(m_cairo);
    return cairo_status_to_string(status);
}

void PdfCanvas::setTitle(const std::string &title)
{
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_CREATOR, "quenra-plan");
}

double PdfCanvas::prepare(std::string_view text, double width, const TextStyle &style,
                          double lineHeight)
{
    PangoAttrList *attributes = pango_attr_list_new();
    if (lineHeight > 0)
        pango_attr_list_insert(
            attributes,
            pango_attr_line_height_new_absolute(static_cast<int>(lineHeight * PANGO_SCALE)));
    pango_layout_set_attributes(m_layout, attributes);
    pango_attr_list_unref(attributes);
    PangoFontDescription *font = fontFor(style);
    pango_layout_set_font_description(m_layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(m_layout, static_cast<int>(width * PANGO_SCALE));
    // Breaks lines between words, and inside a word only when one word alone does not fit.
    pango_layout_set_wrap(m_layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_ellipsize(m_layout,
                               style.elide ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_NONE);
    // Elided text is laid out as one paragraph, so newlines do not start new lines and an overlong
    // text is shortened in its middle.
    pango_layout_set_single_paragraph_mode(m_layout, style.elide);
    pango_layout_set_alignment(m_layout,
                               style.align == TextStyle::Left         ? PANGO_ALIGN_LEFT
                                   : style.align == TextStyle::Centre ? PANGO_ALIGN_CENTER
                                                                      : PANGO_ALIGN_RIGHT);
    pango_layout_set_text(m_layout, text.data(), static_cast<int>(text.size()));
    return static_cast<double>(pango_layout_get_baseline(m_layout)) / PANGO_SCALE;
}

const PdfCanvas::Metrics &PdfCanvas::metrics(const TextStyle &style)
{
    // A style is known by size and boldness only; alignment and eliding do not change its metrics.
    for (const Metrics &known : m_metrics)
        if (known.size == style.size && known.bold == style.bold)
            return known;
    // The sample is first measured at a width wide enough for one line to get its natural height.
    // It is then laid out again at that fixed height to read the baseline the fixed height gives.
    prepare(kBothScripts, 1e4, style, 0);
    int height = 0;
    pango_layout_get_size(m_layout, nullptr, &height);
    const double lineHeight = static_cast<double>(height) / PANGO_SCALE;
    const double baseline = prepare(kBothScripts, 1e4, style, lineHeight);
    return m_metrics.emplace_back(Metrics {style.size, style.bold, lineHeight, baseline});
}

double PdfCanvas::baseline(const TextStyle &style)
{
    return metrics(style).baseline;
}

double PdfCanvas::height(std::string_view text, double width, const TextStyle &style)
{
    const Metrics &m = metrics(style);
    const double own = prepare(text, width, style, m.lineHeight);
    int layoutHeight = 0;
    pango_layout_get_size(m_layout, nullptr, &layoutHeight);
    // Text whose own fonts sit higher is pushed down to the style's baseline, and the height grows
    // by the same shift. Example: baseline 9, own 8 and layout height 24 give 25.
    return m.baseline - own + static_cast<double>(layoutHeight) / PANGO_SCALE;
}

void PdfCanvas::text(double x, double top, double width, std::string_view text,
                     const TextStyle &style, Colour colour)
{
    const Metrics &m = metrics(style);
    const double own = prepare(text, width, style, m.lineHeight);
    setColour(m_cairo, colour);
    // The same shift as in height, so drawn text fills exactly the height that height measured.
    cairo_move_to(m_cairo, x, top + m.baseline - own);
    pango_cairo_show_layout(m_cairo, m_layout);
}

void PdfCanvas::fill(double x, double y, double width, double height, Colour colour)
{
    setColour(m_cairo, colour);
    cairo_rectangle(m_cairo, x, y, width, height);
    cairo_fill(m_cairo);
}

void PdfCanvas::line(double x1, double y1, double x2, double y2, double thickness, Colour colour)
{
    setColour(m_cairo, colour);
    cairo_set_line_width(m_cairo, thickness);
    cairo_move_to(m_cairo, x1, y1);
    cairo_line_to(m_cairo, x2, y2);
    cairo_stroke(m_cairo);
}

void PdfCanvas::frame(double x, double y, double width, double height, double thickness,
                      Colour colour)
{
    setColour(m_cairo, colour);
    cairo_set_line_width(m_cairo, thickness);
    cairo_rectangle(m_cairo, x, y, width, height);
    cairo_stroke(m_cairo);
}

void PdfCanvas::newPage()
{
    // Ends the current page; later drawing goes onto a new one.
    cairo_show_page(m_cairo);
}

bool PdfCanvas::finish()
{
    // Writes out the rest of the file; a failure to write shows in the status that ok reads
    // afterwards.
    cairo_surface_finish(m_surface);
    return ok();
}

} // namespace quenra::plan
