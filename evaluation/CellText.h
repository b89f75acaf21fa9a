#pragma once
// Reading list cells without copying them: the list store hands out views that are Latin-1 or UTF-16;
// the shared text tests take UTF-16, so Latin-1 cells are widened in a stack buffer first.

#include "evaluation/Numbers.h"
#include "lists/ListView.h"
#include "lists/TextHelpers.h"

#include <QAnyStringView>
#include <QVarLengthArray>

#include <type_traits>

namespace evaluation::detail {

template <class F> decltype(auto) WithUtf16(QAnyStringView cell, F&& f) {
    return cell.visit([&f](auto view) {
        using View = std::decay_t<decltype(view)>;
        if constexpr (std::is_same_v<View, QStringView>) {
            return f(view);
        } else if constexpr (std::is_same_v<View, QLatin1StringView>) {
            QVarLengthArray<char16_t, 256> wide(view.size());
            for (qsizetype i = 0; i < view.size(); ++i)
                wide[i] = char16_t(uchar(view.data()[i]));
            return f(QStringView(wide.data(), wide.size()));
        } else {
            const QString text = view.toString();
            return f(QStringView(text));
        }
    });
}

inline double Value(QAnyStringView cell) {
    return cell.visit([](auto view) {
        using View = std::decay_t<decltype(view)>;
        if constexpr (std::is_same_v<View, QStringView> || std::is_same_v<View, QLatin1StringView>)
            return CustomVal(view);
        else
            return CustomVal(view.toString());
    });
}

// Whether a cell holds a character, without widening Latin-1 cells (c must be Latin-1).
inline bool HoldsLatin1(QAnyStringView cell, char16_t c) {
    return cell.visit([c](auto view) {
        using View = std::decay_t<decltype(view)>;
        if constexpr (std::is_same_v<View, QLatin1StringView>)
            return view.contains(QLatin1Char(char(c)));
        else if constexpr (std::is_same_v<View, QStringView>)
            return view.contains(QChar(c));
        else
            return view.toString().contains(QChar(c));
    });
}

// The first character as a one-character text; an empty cell reads as a space.
inline QChar FirstChar(QAnyStringView cell) {
    return cell.isEmpty() ? QLatin1Char(' ') : cell.front();
}

} // namespace evaluation::detail
