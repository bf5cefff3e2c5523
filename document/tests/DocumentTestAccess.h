#pragma once
// A look inside frmDocument for the tests, the host program and the timing tool.

#include "document/frmDocument.h"

#include <chrono>

namespace talmeo {

struct frmDocumentAccess {
    static void SetFlashPause(frmDocument& Doc, std::chrono::milliseconds Pause) { Doc.FlashPause = Pause; }
    static bool CommitElement(frmDocument& Doc, std::int16_t Id) { return Doc.CommitElement(Id); }
    static const QString& FocusKind(const frmDocument& Doc) { return Doc.FocusKind; }
    static std::int16_t FocusIndex(const frmDocument& Doc) { return Doc.FocusIndex; }
    static TriangCalcCls& Calc(frmDocument& Doc) { return Doc.Calc(); }
};

} // namespace talmeo
