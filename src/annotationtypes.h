#pragma once

// Registers the painted annotation items as QML types of the module QuorvelApp 1.0. Start-up calls it before
// the engine exists; the QML tests call it the same way.
namespace AnnotationTypes {
void registerQmlTypes();
}
