#pragma once

// The window's sections: what the section bar chooses, and what the editor
// and the central page show together.
enum class Section {
    Bandwidth = 0,
    Encoding = 1
};
