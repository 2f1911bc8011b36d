// The one place where the editor window makes its product editor; tests put a stand-in there.
#pragma once

class QelBaseEditor;
class QelMasterGraphicalEngine;

namespace Kelvorn {

using ProductEditorMaker = QelBaseEditor* (*)(QelMasterGraphicalEngine* engine);

// A new product editor given this engine, owned by the caller.
QelBaseEditor* createProductEditor(QelMasterGraphicalEngine* engine);
// Replaces the maker (tests); null restores the product's own.
void setProductEditorMaker(ProductEditorMaker maker);

} // namespace Kelvorn
