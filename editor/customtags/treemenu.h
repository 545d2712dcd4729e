#pragma once
// Which entries the custom tags tree's context menu shows for the node it opens on.
namespace customtags {

enum class NodeKind { None, Root, Folder, Tag };

// The kind of a node at level (0 the root, 1 a folder, deeper a tag).
NodeKind nodeKindAt(int level);

struct TreeMenuState {
    bool enabled = false;  // every entry at once
    bool newFolder = true;
    bool deleteFolder = true;
    bool renameFolder = true;
    bool separator = true;
    bool newTag = true;
    bool edit = true;
    bool remove = true;
    bool operator==(const TreeMenuState&) const = default;
};

// With no node every entry is disabled and shown; otherwise every entry is enabled and only those
// that act on the node are shown.
TreeMenuState treeMenuStateFor(NodeKind kind);

}  // namespace customtags
