#include "annotationtypes.h"

#include "drawingrendereritem.h"
#include "magnifierlensitem.h"

#include <QQmlEngine>

namespace AnnotationTypes {

void registerQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<DrawingRendererItem>("QuorvelApp", 1, 0, "DrawingRendererItem");
    qmlRegisterType<MagnifierLensItem>("QuorvelApp", 1, 0, "MagnifierLensItem");
}

}
