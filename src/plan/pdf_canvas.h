#pragma once

// A PDF drawn with cairo and pango: text shaped by HarfBuzz and written with its characters
// (a "ti" ligature still reads "ti", 風 stays 風 and is not taken for the radical ⾵ that shares
// its glyph), so that the text of the file can be searched and copied. Fonts: Carlito, and
// Noto Sans CJK TC for Chinese, embedded as subsets. Lengths in points (1/72 inch).

#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;

namespace quenra::plan {

struct Colour
{
    double red = 0, green = 0, blue = 0;
};

struct TextStyle
{
    double size = 9; // points
    bool bold = false;
    enum Align { Left, Centre, Right } align = Left;
    bool elide = false; // one line, cut in the middle with "…" where it is too long
};

class PdfCanvas
{
public:
    PdfCanvas(const std::string &path, double width, double height);
    ~PdfCanvas();
    PdfCanvas(const PdfCanvas &) = delete;
    PdfCanvas &operator=(const PdfCanvas &) = delete;

    // False, with the reason in error(), when the file cannot be written.
    bool ok();
    std::string error();

    void setTitle(const std::string &title);

    // The distance from the top of a line of text in that style to its baseline, for the
    // tallest of the fonts (the Chinese one), so that cells in either script line up. Lines
    // of a style are all as far apart, in either script.
    double baseline(const TextStyle &style);
    // The height of text wrapped at `width`, from its top, its first line put on baseline().
    double height(std::string_view text, double width, const TextStyle &style);
    // Draws text wrapped at `width`, its first baseline at `top` + baseline().
    void text(double x, double top, double width, std::string_view text, const TextStyle &style,
              Colour colour = {});

    void fill(double x, double y, double width, double height, Colour colour);
    void line(double x1, double y1, double x2, double y2, double thickness, Colour colour);
    void frame(double x, double y, double width, double height, double thickness, Colour colour);
    void newPage();

    // Writes what is left of the file; false when it could not be written.
    bool finish();

private:
    // The layout set up for that text, style and width, its lines `lineHeight` apart (0: as
    // the fonts have it); its first baseline's offset from its top.
    double prepare(std::string_view text, double width, const TextStyle &style, double lineHeight);

    struct Metrics
    {
        double size;
        bool bold;
        double lineHeight; // of a line in both scripts: every line of the style gets it
        double baseline;
    };
    const Metrics &metrics(const TextStyle &style);

    cairo_surface_t *m_surface = nullptr;
    cairo_t *m_cairo = nullptr;
    PangoFontMap *m_fonts = nullptr;
    PangoContext *m_context = nullptr;
    PangoLayout *m_layout = nullptr;
    std::vector<Metrics> m_metrics; // of the styles used so far
};

} // namespace quenra::plan
