#pragma once

#include "Engine/Document/Document.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::UI {

/// A pop-up built from a layout, which has a background "Root" with a `ScaledPanel` "PopUpPanel" inside it.
class BasePopUpController : public Component {
public:
    /// The last one initialised that does not ignore it; none once that one has closed.
    static Ref<BasePopUpController>& ActivePopUp();

    /// Run when the pop-up starts closing.
    std::function<void()> OnClose;
    /// Otherwise a press on the background closes it too.
    bool CloseOnlyByButton = false;

    virtual bool IsDisableEscape() const { return _isDisableEscape; }
    virtual void SetIsDisableEscape(bool value) { _isDisableEscape = value; }
    virtual bool IgnoreActivePopUp() const { return _ignoreActivePopUp; }
    virtual void SetIgnoreActivePopUp(bool value) { _ignoreActivePopUp = value; }

    /// Throws when the layout is missing or bad, or the object has no document.
    void Init(std::string_view pathToPopUp);
    /// Returns at once. The pop-up shrinks away, and then its object is destroyed.
    virtual void Close();
    Task<> SmoothClose();
    virtual void OnEscapeDown() { Close(); }

    /// A higher one is drawn on top.
    void SetSortOrder(int value) { _document->sortOrder = value; }
    static void ChangeVisible(DocumentElement& element, bool enable);

protected:
    virtual void AfterInit() {}

    Ref<Document> _document;
    /// Cancelled when closing starts.
    CancellationTokenSource LiveTokenSource;

private:
    void CloseOnBackgroundPress(DocumentElement& tree);
    Task<> ShrinkAndDestroy();

    bool _isDisableEscape = false;
    bool _ignoreActivePopUp = false;
};

} // namespace TarvexSdk::UI
