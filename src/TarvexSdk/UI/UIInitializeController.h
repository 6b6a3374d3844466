#pragma once

#include "Engine/Document/Document.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::UI {

/// Ties the documents to the input event system of its object, and tells when one is first laid out.
class UIInitializeController : public Component {
public:
    /// Never raised when there is no document to watch.
    static Event<>& OnUIInitialized();
    static bool& IsStarted();

    Ref<Document> document;

private:
    void Start() override;
    void Update() override;
};

} // namespace TarvexSdk::UI
