#pragma once
// frmDocument: one triangle problem on screen (placeholder until the window is built).

#include <QWidget>

namespace talmeo {

class frmDocument : public QWidget {
    Q_OBJECT
public:
    explicit frmDocument(QWidget* parent = nullptr);
};

} // namespace talmeo
