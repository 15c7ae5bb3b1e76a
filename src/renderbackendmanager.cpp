#include "renderbackendmanager.h"

RenderBackendManager::RenderBackendManager(QObject *parent)
    : QObject(parent)
{
}

void enablePerMonitorDpiAwareness() { }
