#pragma once

#include "catalogue/choices.h"

#include <span>

namespace mirelta {

/// How a group is named and headed, in whichever dialog it appears.
struct GroupNames {
    Group group;
    const char* box;
    const char* headerKey;
    const char* radioGroup = "";
    /// The name of its combo box or text area.
    const char* control = "";
    /// A radio button is named "opt" and its value, without blanks unless this is set.
    bool namesKeepBlanks = false;
};

/// One group of one kind of dialog.
struct GroupRow {
    enum Control { Radios, Combo, Text };

    const GroupNames& names;
    Control control;
    /// The height in radio rows as laid out, and after a rebuild; 0 for what the controls take.
    int rows = 0;
    int rebuiltRows = rows;
    /// The height after a rebuild from one model's own tree.
    int modelRows = rebuiltRows;
};

/// One of the seven options dialogs. Everything that the dialog does is driven by this.
struct DialogKind {
    /// A `Categories` code, or a soft starter's `Products` code.
    int type;
    /// From top to bottom; below the selection type, in the order of the tree's levels.
    std::span<const GroupRow> groups;
    /// The text and the height of its `Text` group.
    const char* informationKey = "";
    int informationHeight = 0;

    /// Null for a code that has no dialog.
    static const DialogKind* Find(int type);
};

} // namespace mirelta
