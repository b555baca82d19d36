/*
 * Builds, searches, copies and tears down the retained widget tree. Parents own their children
 * through unique_ptr, so a raw Widget pointer stays good until that node or an ancestor is
 * destroyed, even as siblings come and go. AddChild, Instantiate and Clone link nodes through
 * Adopt, which sets the parent and marks the change. Destroy tells the observers first, then drops
 * what Detach returns, which frees the subtree.
 */
#include "platform/widgets.h"

#include <algorithm>

namespace sawdust {

Widget* Widget::AddChild(WidgetKind kind, std::string name) {
    return Adopt(std::make_unique<Widget>(kind, std::move(name)));
}

Widget* Widget::Adopt(std::unique_ptr<Widget> child) {
    child->parent_ = this;
    WidgetChanges::Mark();
    children_.push_back(std::move(child));
    return children_.back().get();
}

std::unique_ptr<Widget> Widget::Detach(Widget* child) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [child](const auto& c) { return c.get() == child; });
    // Only direct children are matched; a deeper node gives null and leaves the tree unmarked.
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Widget> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    WidgetChanges::Mark();
    return owned;
}

Widget* Widget::Find(std::string_view path) const {
    const Widget* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Widget* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
        // For "Windows/ExitWindow" the first pass leaves "ExitWindow"; the second finds no slash,
        // empties the path and ends the loop. An empty path at entry returns this node itself.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Widget*>(node);
}

std::unique_ptr<Widget> Widget::Clone() const {
    auto copy = std::make_unique<Widget>(kind_, name_);
    copy->active = active;
    copy->position = position;
    copy->size = size;
    copy->scale = scale;
    copy->rotation = rotation;
    copy->color = color;
    copy->text = text;
    copy->textStyle = textStyle;
    copy->segments = segments;
    copy->spriteId = spriteId;
    copy->fillAmount = fillAmount;
    copy->interactable = interactable;
    copy->clipChildren = clipChildren;
    copy->scrollable = scrollable;
    copy->scrollOffset = scrollOffset;
    copy->onClick = onClick;
    copy->onPress = onPress;
    copy->onRelease = onRelease;
    copy->refusal = refusal;
    copy->trigger = trigger;
    // Children are cloned recursively in order; the copy itself has no parent until it is adopted.
    for (const auto& child : children_) copy->Adopt(child->Clone());
    return copy;
}

Widget* FindNode(const Widget& from, std::string_view nameOrPath) {
    if (Widget* byPath = from.Find(nameOrPath)) return byPath;
    for (const auto& child : from.Children()) {
        if (child->Name() == nameOrPath) return child.get();
        // The whole string is retried as a path from each node, so "b/c" is also found when b sits
        // deeper down.
        if (Widget* below = FindNode(*child, nameOrPath)) return below;
    }
    return nullptr;
}

bool Widget::ActiveInHierarchy() const {
    for (const Widget* node = this; node; node = node->parent_) {
        if (!node->active) return false;
    }
    return true;
}

Widget* WidgetTree::Instantiate(const Widget& templateNode, Widget& parent) {
    return parent.Adopt(templateNode.Clone());
}

void WidgetTree::Destroy(Widget* node) {
    if (!node || node == &root_ || !node->Parent()) return;
    NotifyDestroyed(*node);
    node->Parent()->Detach(node);
}

void WidgetTree::NotifyDestroyed(const Widget& node) {
    // Descendants are reported before their ancestor, while the subtree is still linked and
    // readable.
    for (const auto& child : node.Children()) NotifyDestroyed(*child);
    for (const auto& observer : destroyObservers_) observer(&node);
}

}  // namespace sawdust
