/*
 * Maps a node's depth to its kind, and each kind to the set of context menu flags. The level alone
 * decides the kind, so a node at level 3 or deeper in a hand-made tree file counts as a tag.
 */
#include "treemenu.h"

namespace customtags {

NodeKind nodeKindAt(int level) {
    // Negative levels are also taken as the root.
    if (level <= 0)
        return NodeKind::Root;
    return level == 1 ? NodeKind::Folder : NodeKind::Tag;
}

TreeMenuState treeMenuStateFor(NodeKind kind) {
    TreeMenuState state;
    // For None the state keeps the struct's defaults: enabled is false and every entry's flag
    // stays true.
    state.enabled = kind != NodeKind::None;
    switch (kind) {
        case NodeKind::None:
            break;
        case NodeKind::Root:
            // Each case assigns every field, so no default from the struct carries over into a
            // node's state.
            state = {.enabled = true,
                     .newFolder = true,
                     .deleteFolder = false,
                     .renameFolder = false,
                     .separator = false,
                     .newTag = false,
                     .edit = false,
                     .remove = false};
            break;
        case NodeKind::Folder:
            state = {.enabled = true,
                     .newFolder = true,
                     .deleteFolder = true,
                     .renameFolder = true,
                     .separator = true,
                     .newTag = true,
                     .edit = false,
                     .remove = false};
            break;
        case NodeKind::Tag:
            state = {.enabled = true,
                     .newFolder = false,
                     .deleteFolder = false,
                     .renameFolder = false,
                     .separator = false,
                     .newTag = true,
                     .edit = true,
                     .remove = true};
            break;
    }
    return state;
}

}  // namespace customtags
