// Owner-drawn pop-up list: entries drawn with engine primitives, hover outline, current entry filled.
#pragma once

#include "gui/controls/QelCustomControl.h"

#include <vector>

class QelCustomizableOptionMenuPackageHandler;

struct QelMenuItem {
    static constexpr size_t kTextSize = 64; // 63 characters and the terminating zero
    char text[kTextSize] = {};
    QelRect rect;   // in the list's coordinates
    int32_t id = 0; // the caller's identifier of the entry
};

class QelCustomizableOptionMenu : public QelCustomControl {
public:
    // Entries a list holds; addItem refuses more.
    static constexpr int32_t kMaxItems = 20;

    QelCustomizableOptionMenu(const QelRect& rect, int32_t tag);
    ~QelCustomizableOptionMenu() override;

    // Appends an entry one item height below the last; keeps at most 63 characters of text.
    // Returns false (and adds nothing) once the list holds kMaxItems entries.
    bool addItem(const char* text, int32_t id);
    // Selects entry trunc((count - 1) x value + 0.5) when it exists, else none.
    void setValue(double value) override;
    void draw(QelDrawContext* context) override;
    // The entries, the current one filled and the hovered one outlined.
    void drawMenu(QelDrawContext* context);
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    // The entry whose rectangle holds the point (edges included; the first of two wins), -1 for none;
    // only points within menuRect hit.
    int32_t hitTest(const QelPoint& where) const;

    int32_t getItemCount() const { return static_cast<int32_t>(items.size()); }
    // Null outside 0 .. count - 1.
    const QelMenuItem* getItem(int32_t index) const;
    const QelRect& getMenuRect() const { return menuRect; }

    double itemHeight = 20.0;
    double itemWidth;
    double marginX = 4.0;
    double marginY = 4.0;
    double textOffsetX = 5.0;
    double textOffsetY = -1.0;
    int32_t hoverIndex = -1;
    int32_t selectedIndex = -1;
    bool needsLayout = true;
    QelCustomizableOptionMenuPackageHandler* packageHandler = nullptr;

protected:
    // Closes the package through its handler and reports the (unchanged or new) value.
    void closeAndReport();

    std::vector<QelMenuItem> items;
    QelRect menuRect;
    QelRect nextItemRect;
};

// The rounded-rectangle outline (style 0) or fill (style 1) the list marks its entries with: 41 points.
void drawRoundedRect(QelDrawContext* context, const QelRect& rect, int32_t style, double radius);
