#include "platform/scene/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

float ease(Ease pCurve, float pTime) {
    if (pTime <= 0) return 0;
    if (pTime >= 1) return 1;
    switch (pCurve) {
    case Ease::Linear: return pTime;
    case Ease::InQuad: return glm::quadraticEaseIn(pTime);
    case Ease::OutQuad: return glm::quadraticEaseOut(pTime);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(pTime);
    case Ease::InCubic: return glm::cubicEaseIn(pTime);
    case Ease::OutCubic: return glm::cubicEaseOut(pTime);
    case Ease::InOutCubic: return glm::cubicEaseInOut(pTime);
    case Ease::InOutQuart: return glm::quarticEaseInOut(pTime);
    case Ease::InOutSine: return glm::sineEaseInOut(pTime);
    case Ease::InExpo: return glm::exponentialEaseIn(pTime);
    case Ease::OutExpo: return glm::exponentialEaseOut(pTime);
    case Ease::InOutCirc: return glm::circularEaseInOut(pTime);
    case Ease::InBack: return glm::backEaseIn(pTime);
    case Ease::OutBack: return glm::backEaseOut(pTime);
    case Ease::InOutBack: return glm::backEaseInOut(pTime);
    case Ease::OutBounce: return glm::bounceEaseOut(pTime);
    }
    return pTime;
}
