#include "game/screens/home/ItemBottom.h"

#include "game/screens/home/BottomController.h"

void ItemBottom::onClick() {
    if (m_BottomController) m_BottomController->setCurrentItem(this);
}
