#pragma once
// Tgraph: the graph window. It holds nothing but the graph image, keeps the
// image the size of its client area and redraws the graph when resized. A
// plain QWidget, so it can live inside the main window's document area or
// stand alone.
#include <QWidget>

#include "platform/GraphImage.h"
#include "workspace/Forms.h"

class Tgraph : public QWidget {
    Q_OBJECT
public:
    explicit Tgraph(Forms& forms, QWidget* parent = nullptr);

    // The one drawing surface of the program, shown 1:1 at the top-left corner.
    GraphImage Image;

    // The window's size changed: the image takes the client size, and once
    // start-up has drawn its first axes the whole graph is redrawn.
    void FormResize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Minimised() const;

    Forms& forms_;
};
