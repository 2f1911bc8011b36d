// The product editor the window makes: the product's own unless a test has put a stand-in in its place.
#include "window/QelProductEditorFactory.h"

#include "editor/QelVantorTavine_v2Editorr.h"

namespace Kelvorn {

namespace {

QelBaseEditor* makeProductEditor(QelMasterGraphicalEngine* engine)
{
    return new QelVantorTavine_v2Editorr(engine);
}

ProductEditorMaker gMaker = makeProductEditor;

} // namespace

QelBaseEditor* createProductEditor(QelMasterGraphicalEngine* engine)
{
    return gMaker(engine);
}

void setProductEditorMaker(ProductEditorMaker maker)
{
    gMaker = maker != nullptr ? maker : makeProductEditor;
}

} // namespace Kelvorn
