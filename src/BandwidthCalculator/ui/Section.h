#pragma once

// The window's sections: what the section bar chooses, and what the editor
// and the central page show together.
enum class Section {
    Bandwidth = 0,
    Encoding = 1,
    // The site's switches and recorders: the whole central area, no editor.
    Network = 2
};
