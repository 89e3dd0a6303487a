#pragma once

class QWidget;

// Where a window of the program opens on the screen: its frame, as the user
// sees it, centred or with its top-left corner at a place, or its client
// area's top-left corner at a place. Places are in twips from the screen's
// top-left corner.
struct WindowPlace {
    enum class Anchor { FrameCentre, FrameTopLeft, ClientTopLeft };

    static WindowPlace centred() { return {Anchor::FrameCentre, 0, 0}; }
    static WindowPlace frameAt(int left, int top) { return {Anchor::FrameTopLeft, left, top}; }
    static WindowPlace clientAt(int left, int top) { return {Anchor::ClientTopLeft, left, top}; }

    Anchor anchor;
    int left;
    int top;
};

// Places a window that has its size but is not shown yet. The window manager
// gives the frame only once the window is shown, and tells no one: a place
// measured on the frame is first taken as if there were none, and taken
// again, once, when the shown window first has its frame. Where no window
// manager draws a frame, the first place stays.
void placeWindow(QWidget& window, WindowPlace place);
