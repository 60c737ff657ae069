#pragma once

#include "platform/core/byte_stream.h"
#include "workspace/parts_row.h"

namespace mirelta {

class clsConfigurationArea;
class clsController;
class clsPartsList;

// The saved-state file has no header and no version; its fields follow each other directly:
//
//   Bool  the select-all state
//   Int   the number of saved rows, then those rows
//   Int   the workflow state. Unless it is SELECTOR_STATE, two blocks follow:
//           the selection: category, product, and the product's records
//           the accessories: a Bool and, if it is true, texts up to "END"
//
// The current configuration is stored as the choices that made it, not as rows. The shell writes
// and reads the head; these two classes do the blocks. Each operation returns false on a failure,
// whose text is then in `_strErrorMessage`.

class clsSave {
public:
    explicit clsSave(clsController& controller) : _clsController(controller) {}

    /// With their number.
    bool SavePartsList(ByteWriter& stream, const PartsRows& rows);
    bool SaveSelections(ByteWriter& stream);
    /// With the Bool before them. Nothing, if no model is selected.
    bool SaveAccessories(ByteWriter& stream);

    QString _strErrorMessage;

private:
    bool Outcome(const ByteStream& stream);

    clsController& _clsController;
};

class clsLoad {
public:
    explicit clsLoad(clsController& controller) : _clsController(controller) {}

    /// Appends each row that was read whole.
    bool LoadPartsList(ByteReader& stream, PartsRows& rows, int count);
    /// Places the product as the user's own OK would, and prepares its dialog for editing.
    bool LoadSelections(ByteReader& stream, clsConfigurationArea& area, clsPartsList& list);
    /// After the Bool. A text that the catalogue no longer has is skipped, and after it, up to the
    /// next category, so is a description that several categories have.
    bool LoadAccessories(ByteReader& stream, clsConfigurationArea& area, clsPartsList& list);

    QString _strErrorMessage;

private:
    bool Outcome(const ByteStream& stream);

    clsController& _clsController;
};

} // namespace mirelta
