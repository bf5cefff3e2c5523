#pragma once
// A look inside frmDocument for the tests, the host program and the timing tool.

#include <talmeo/document/frmDocument.h>

#include <chrono>

namespace talmeo {

struct frmDocumentAccess {
    static void SetFlashPause(frmDocument& Doc, std::chrono::milliseconds Pause) { Doc.FlashPause = Pause; }
    static bool CommitElement(frmDocument& Doc, ElementId Id) { return Doc.CommitElement(Id); }
    // The kind of control that had the focus last, by its control array's name ("" before any).
    static const char* FocusKind(const frmDocument& Doc) {
        switch (Doc.FocusKind) {
        case frmDocument::FocusKindType::Text1:
            return "Text1";
        case frmDocument::FocusKindType::Check1:
            return "Check1";
        default:
            return "";
        }
    }
    static ElementId FocusIndex(const frmDocument& Doc) { return Doc.FocusIndex; }
    static const TriangCalcCls& Calc(frmDocument& Doc) { return Doc.GetProblem().Solver(); }
};

} // namespace talmeo
