#pragma once
// The pictures of the settings panel's command buttons, drawn rather than
// shipped so they stay sharp and need no files.
#include <QIcon>

// The picture of SpeedButton<number> (1 to 14); button 6 has none.
QIcon PanelButtonPicture(int number);
