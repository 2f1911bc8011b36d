// Drawing of a row of tabs (the configuration menu's page switch and the browser's tree tabs).
#pragma once

#include "gui/engine/QelColor.h"
#include "gui/engine/QelPoint.h"
#include "gui/engine/QelRect.h"

#include <cstdint>

class QelDrawContext;

// The row's frame, the labels, the hovered tab (-1 none) and the selected tab with a 3-pixel bar in
// barColour along its bottom.
void drawTabRow(QelDrawContext* context, const QelRect& row, const char* const* labels, const QelRect* tabs,
                int32_t count, int32_t hoverTab, int32_t selectedTab, const QelColor& barColour);

// The tab index (0 .. count - 1) under the point, edges included; -1 outside all.
int32_t tabAt(const QelRect* tabs, int32_t count, const QelPoint& point);
