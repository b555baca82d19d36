#pragma once

// The passes the upgrade manager runs over each of its lists of rows. Shared by the manager's
// translation units only.

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/crafted_object.h"
#include "platform/widget_setters.h"
#include "platform/widgets.h"
#include "upgrades/upgrade_row.h"

namespace sawdust::upgrade_lists {

inline bool IsHidden(const Widget* widget) {
    return widget && !widget->active;
}

// Every row of the list runs `operation`.
template <typename Row, typename Operation>
void ForEachRow(const std::vector<Row*>& rows, Operation operation) {
    for (Row* row : rows) {
        if (row) (row->*operation)();
    }
}

// A window tab's marker and its count badge.
struct TabWidgets {
    Widget* marker;
    Widget* badge;
    Widget* badgeText;
};

// A count of 0 leaves the badge as it was.
inline void ShowBadge(const TabWidgets& tab, int count) {
    if (count <= 0) return;
    Show(tab.badge, true);
    if (tab.badgeText) tab.badgeText->text = std::to_string(count);
}

// The availability pass: `test` adds every available row to `count` itself. Afterwards the
// marker shows exactly when some row is available.
template <typename Row, typename Test>
void CountAvailable(const std::vector<Row*>& rows, Test test, int& count, const TabWidgets& tab) {
    count = 0;
    for (Row* row : rows) {
        if (!row) continue;
        const bool available = test(row);
        const bool shown = tab.marker && tab.marker->active;
        if (available && !shown) {
            Show(tab.marker, true);
        } else if (count == 0 && shown) {
            Show(tab.marker, false);
        }
    }
    ShowBadge(tab, count);
}

// Rows before the first available one lose their bulk marker; the first available one shows it;
// rows after it are left as they are.
template <typename Iterator, typename Test, typename Toggle>
void MarkFirstAvailable(Iterator first, Iterator last, Test test, Toggle toggle) {
    for (Iterator it = first; it != last; ++it) {
        if (!*it) continue;
        if (test(*it)) {
            toggle(*it, true);
            return;
        }
        toggle(*it, false);
    }
}

template <typename Row, typename Test>
void MarkFirstForBulk(const std::vector<Row*>& rows, Test test) {
    MarkFirstAvailable(rows.begin(), rows.end(), test,
                       [](Row* row, bool shown) { row->ToggleUpgradeAllButton(shown); });
}

// Whether a row shows in its list: every row keeps it itself.
template <typename Row>
bool IsListed(const Row& row) {
    return row.listed;
}

template <typename Row>
void List(Row& row) {
    row.listed = true;
}

// The first rows of a list show from the start.
template <typename Row>
void ListFirst(const std::vector<Row*>& rows, size_t count) {
    for (size_t i = 0; i < count && i < rows.size(); ++i) {
        if (rows[i]) List(*rows[i]);
    }
}

// A list's content grows by `amount`. Positions are top-left corners, so its top stays put
// without moving it; it is the content inside the list's clipping viewport, never the viewport.
inline void Grow(Widget* content, float amount) {
    if (!content || amount == 0) return;
    content->size.Edit([&](Vec2& v) { v.y = std::max(0.0f, v.y + amount); });
}

// Heights of a list row, in the list's own units.
inline constexpr float kRowHeight = 375;
inline constexpr float kLastRowPadding = 20;

// Reveals the rows of active objects, and the locked row after them as a preview, in a list whose
// first rows are visible from the start.
template <typename Row>
void RevealRows(const std::vector<Row*>& rows, size_t lockedThreshold, float rowHeight,
                Widget* viewport) {
    for (size_t i = 0; i < rows.size(); ++i) {
        Row* row = rows[i];
        Row* next = i + 1 < rows.size() ? rows[i + 1] : nullptr;
        const bool isLast = i + 1 == rows.size();
        float growth = 0;
        if (row && row->affectedObject && row->affectedObject->isActive) {
            const bool wasLocked = row->isLocked;
            if (row->isLocked) {
                List(*row);
                row->CheckActivation();
                if (i >= lockedThreshold && next && next->isLocked) {
                    List(*next);
                    next->CheckActivation();
                    growth += kRowHeight;
                }
            } else {
                if (!IsListed(*row)) {
                    List(*row);
                    row->CheckActivation();
                    growth += rowHeight;
                }
                if (i >= 2 && next && next->isLocked) {
                    if (!IsListed(*next)) {
                        List(*next);
                        growth += kRowHeight;
                    }
                    next->CheckActivation();
                }
            }
            // The padding under the last row is added once, when that row unlocks.
            if (isLast && wasLocked && !row->isLocked) growth += kLastRowPadding;
        }
        Grow(viewport, growth);
    }
}

}  // namespace sawdust::upgrade_lists
