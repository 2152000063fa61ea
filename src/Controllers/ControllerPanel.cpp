#include "Controllers/ControllerPanel.h"

#include <exception>
#include <optional>
#include <vector>

#include "Engine/Log.h"
#include "IOs/MyReader.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"

namespace panel_msg {
namespace {

// Each field is handed over whole, in wire order, as soon as it is read.
void ReadUpgradeTexts(MyReader& in, Panel& panel, const std::string& from) {
    // The guide lines read before a cut are kept, as the fields before them are.
    std::optional<std::vector<std::u16string>> infos;
    try {
        if (in.Available() == 0) return;
        const std::u16string name = in.ReadUTF();
        if (TabPanel::tabUpgrade) TabPanel::tabUpgrade->name = name;
        if (in.Available() == 0) return;
        const std::u16string caption = in.ReadUTF();
        panel.SetUpgradeCaption(caption);
        if (in.Available() == 0) return;
        panel.SetUpgradeType(in.ReadSByte());
        if (in.Available() == 0) return;
        const int n = in.ReadSByte();
        infos.emplace();
        for (int i = 0; i < n; ++i) infos->push_back(in.ReadUTF());
    } catch (const std::exception& e) {
        engine::Log::Warning("Controller: " + from + ": the upgrade texts are cut short (" + e.what() +
                             "); the panel opens with those read whole");
    }
    if (infos) panel.SetUpgradeInfos(std::move(*infos));
}

}  // namespace

void Open(MyReader& in, Panel& panel, const std::string& from) {
    const int type = in.ReadSByte();
    if (type == -1) return panel.Close();
    if (type < 0 || type >= Panel::kTypeCount) {
        engine::Log::Info("Controller: " + from + " names no panel type " + std::to_string(type));
        return;
    }
    if (type == PanelType::Upgrade) ReadUpgradeTexts(in, panel, from);
    panel.SetType(type);
    panel.Show();
}

}  // namespace panel_msg
