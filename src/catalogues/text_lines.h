#pragma once

// Lines of a text kept as pieces of that one text: a catalogue of a hundred thousand lines
// costs one buffer for its characters and one list of views, not an allocation per line.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quenra {

// One line of a TextLines: a view into the text that owns it, usable wherever a
// std::string_view is. It also converts to std::string where a copy of its own is wanted.
class TextLine : public std::string_view
{
public:
    constexpr TextLine() = default;
    constexpr TextLine(std::string_view text) : std::string_view(text) { }
    operator std::string() const { return std::string(data(), size()); }
};

// A read-only list of lines that all point into one text held with them. Copies share the text
// and the list, so copying is cheap; a line taken from a TextLines stays valid as long as the
// TextLines or any copy of it lives, wherever it is moved.
class TextLines
{
public:
    using value_type = TextLine;
    using const_iterator = std::vector<TextLine>::const_iterator;
    using iterator = const_iterator;
    using size_type = std::size_t;

    TextLines() = default;
    // Copies of the given lines, in order.
    TextLines(std::initializer_list<std::string_view> lines);
    explicit TextLines(const std::vector<std::string> &lines);

    // Takes `text` over and keeps as its lines what `split` returns when called once with the
    // text in its final place: a std::vector<TextLine> of pieces of that text.
    template<class Split> static TextLines fromText(std::string text, Split &&split)
    {
        auto data = std::make_shared<Data>();
        data->text = std::move(text);
        data->lines = std::forward<Split>(split)(std::string_view(data->text));
        TextLines lines;
        lines.m_data = std::move(data);
        return lines;
    }

    // The whole text the lines are pieces of.
    std::string_view text() const { return m_data ? std::string_view(m_data->text) : ""; }

    std::size_t size() const { return lines().size(); }
    bool empty() const { return lines().empty(); }
    const TextLine &operator[](std::size_t i) const { return lines()[i]; }
    const TextLine &front() const { return lines().front(); }
    const TextLine &back() const { return lines().back(); }
    const_iterator begin() const { return lines().begin(); }
    const_iterator end() const { return lines().end(); }

    // Equal when they hold the same lines, wherever their characters are.
    friend bool operator==(const TextLines &a, const TextLines &b);

private:
    struct Data
    {
        std::string text;
        std::vector<TextLine> lines;
    };
    template<class Range> static TextLines copyOf(const Range &lines);
    const std::vector<TextLine> &lines() const
    {
        static const std::vector<TextLine> none;
        return m_data ? m_data->lines : none;
    }

    // Never changed once shared.
    std::shared_ptr<const Data> m_data;
};

} // namespace quenra
