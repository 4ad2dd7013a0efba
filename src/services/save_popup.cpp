/*
 * Puts a local save error into a notice and shows it until a touch, with the node's active flag as
 * the only state.
 */
#include "services/save_popup.h"

#include "engine/node.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "widgets/words.h"

namespace tavern {

void SavePopup::OnPage(const std::string& errorText) {
    if (node().activeSelf()) return;
    context->SetText(Tr("Save_Error_Local") + "\n--------------------------------------\n" +
                     Tr("Save_ErrorCode") + "\n" + LiteralText(errorText));
    node().SetActive(true);
}

void SavePopup::OnTouch() {
    node().SetActive(false);
}

}  // namespace tavern
