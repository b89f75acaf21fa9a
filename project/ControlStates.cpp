/*
 * Keeps a rule's decisions in three plain vectors, where a kind or group together with an index
 * identifies an entry. The setters search for that pair first and overwrite what they find, so a
 * later decision wins while the entry keeps its place. The queries run the same search and give
 * nullopt for a pair that was not set. A rule can therefore lock a whole range and then adjust
 * single fields in it.
 */
#include "project/ControlStates.h"

#include <algorithm>

namespace project {

namespace {

// V deduces to a const vector in the queries and to a mutable one in the setters, so one search
// serves both.
template <typename V, typename Match> auto FindEntry(V& entries, Match match) {
    return std::find_if(entries.begin(), entries.end(), match);
}

} // namespace

std::optional<LockState> ControlStates::Lock(ControlKind kind, int index) const {
    const auto it =
        FindEntry(controls, [&](const ControlState& c) { return c.kind == kind && c.index == index; });
    if (it == controls.end())
        return std::nullopt;
    return it->state;
}

std::optional<bool> ControlStates::Enabled(CommandGroup group, int index) const {
    const auto it =
        FindEntry(commands, [&](const CommandState& c) { return c.group == group && c.index == index; });
    if (it == commands.end())
        return std::nullopt;
    return it->enabled;
}

std::optional<QString> ControlStates::TextOf(ControlKind kind, int index) const {
    const auto it = FindEntry(texts, [&](const FieldText& t) { return t.kind == kind && t.index == index; });
    if (it == texts.end())
        return std::nullopt;
    return it->text;
}

void ControlStates::SetCommand(CommandGroup group, int index, bool enabled) {
    const auto it =
        FindEntry(commands, [&](const CommandState& c) { return c.group == group && c.index == index; });
    if (it != commands.end())
        it->enabled = enabled;
    else
        commands.push_back({group, index, enabled});
}

void ControlStates::SetLock(ControlKind kind, int index, LockState state, const QString& kindTag) {
    const auto it =
        FindEntry(controls, [&](const ControlState& c) { return c.kind == kind && c.index == index; });
    if (it == controls.end()) {
        controls.push_back({kind, index, state, kindTag});
        return;
    }
    it->state = state;
    // A later setting without a tag keeps the earlier tag: Unlocked with a tag, then Locked
    // without one, leaves a Locked entry that still carries it. ApplyListStates ignores the tag of
    // a locked list.
    if (!kindTag.isEmpty())
        it->kindTag = kindTag;
}

void ControlStates::SetText(ControlKind kind, int index, const QString& text) {
    const auto it = FindEntry(texts, [&](const FieldText& t) { return t.kind == kind && t.index == index; });
    if (it != texts.end())
        it->text = text;
    else
        texts.push_back({kind, index, text});
}

QString ToolbarButtonKey(int button) {
    switch (button) {
    case 2:
        return QStringLiteral("New");
    case 3:
        return QStringLiteral("Open");
    case ToolbarButton::Save:
        return QStringLiteral("Save");
    case ToolbarButton::Cut:
        return QStringLiteral("Cut");
    case ToolbarButton::Copy:
        return QStringLiteral("Copy");
    case ToolbarButton::Paste:
        return QStringLiteral("Paste");
    case ToolbarButton::Del:
        return QStringLiteral("Del");
    case ToolbarButton::Print:
        return QStringLiteral("Print");
    case ToolbarButton::Bridge:
        return QStringLiteral("Bridge");
    case ToolbarButton::Rulers:
        return QStringLiteral("Rulers");
    case ToolbarButton::Card:
        return QStringLiteral("Card");
    case ToolbarButton::Dynamite:
        return QStringLiteral("Dynamite");
    case ToolbarButton::Find:
        return QStringLiteral("Find");
    }
    // Gaps in the numbering, such as 5 and 10, end here, as do positions below 2 or above 19.
    return {};
}

} // namespace project
