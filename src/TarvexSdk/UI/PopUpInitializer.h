#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::UI {

/// Makes the objects that document pop-ups live on.
class PopUpInitializer {
public:
    /// An object with a document that lies above every canvas of a scene.
    static Template EmptyUIPopUp();
    static SceneObject& InitNewUI();

    /// Reports the opening. The pop-up shows nothing until the caller initialises it.
    template <class T>
    static T& ShowPopUp(std::string_view invokerName) {
        T& popUp = InitNewUI().Add<T>();
        ReportOpening(typeid(T), invokerName);
        return popUp;
    }

private:
    static void ReportOpening(const std::type_info& type, std::string_view invokerName);
};

} // namespace TarvexSdk::UI
