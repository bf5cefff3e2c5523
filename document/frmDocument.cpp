#include "document/frmDocument.h"

namespace talmeo {
frmDocument::frmDocument(QWidget* parent) : QWidget(parent) {}
} // namespace talmeo
