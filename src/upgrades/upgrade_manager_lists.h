#pragma once

// The passes the upgrade manager runs over each of its lists of rows. Shared by the manager's
// translation units only.

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/crafted_object.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/upgrade_row.h"

namespace sawdust::upgrade_lists {

// Every row of the list runs `operation`.
template <typename Row, typename Operation>
void ForEachRow(const std::vector<Row*>& rows, Operation operation) {
    for (Row* row : rows) {
        if (row) (row->*operation)();
    }
}

// A count of 0 leaves the badge as it was.
inline void ShowBadge(TabMark& tab, int count) {
    if (count <= 0) return;
    tab.badge = true;
    tab.count = count;
}

// The availability pass: `test` adds every available row to `count` itself. Afterwards the
// marker shows exactly when some row is available.
template <typename Row, typename Test>
void CountAvailable(const std::vector<Row*>& rows, Test test, int& count, TabMark& tab) {
    count = 0;
    for (Row* row : rows) {
        if (!row) continue;
        const bool available = test(row);
        if (available && !tab.marker) {
            tab.marker = true;
        } else if (count == 0 && tab.marker) {
            tab.marker = false;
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

// Reveals the rows of active objects, and the locked row after them as a preview, in a list whose
// first rows are visible from the start. The windows lay out the listed rows themselves.
template <typename Row>
void RevealRows(const std::vector<Row*>& rows, size_t lockedThreshold) {
    for (size_t i = 0; i < rows.size(); ++i) {
        Row* row = rows[i];
        Row* next = i + 1 < rows.size() ? rows[i + 1] : nullptr;
        if (!row || !row->affectedObject || !row->affectedObject->isActive) continue;
        if (row->isLocked) {
            List(*row);
            row->CheckActivation();
            if (i >= lockedThreshold && next && next->isLocked) {
                List(*next);
                next->CheckActivation();
            }
            continue;
        }
        if (!IsListed(*row)) {
            List(*row);
            row->CheckActivation();
        }
        if (i >= 2 && next && next->isLocked) {
            List(*next);
            next->CheckActivation();
        }
    }
}

}  // namespace sawdust::upgrade_lists
