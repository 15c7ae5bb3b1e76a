#include "winacrylic.h"

WinAcrylic::WinAcrylic(QObject *parent)
    : QObject(parent)
{
}

void WinAcrylic::applyMica(QObject *) { }

void WinAcrylic::applyAcrylic(QObject *) { }

void WinAcrylic::applyDarkTitleBar(QObject *) { }
