#include "Controllers/ControllerPanel.h"

#include <exception>
#include <vector>

#include "Commands/CmdMini.h"
#include "Engine/Log.h"
#include "IOs/MyReader.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"

namespace panel_msg {
namespace {

constexpr int kUpgradeType = 2;

// Each field is written whole, in wire order, as soon as it is read.
void ReadUpgradeTexts(MyReader& in, Panel& panel, const std::string& from) {
    try {
        if (in.Available() == 0) return;
        const std::u16string name = in.ReadUTF();
        if (TabPanel::tabUpgrade) TabPanel::tabUpgrade->name = name;
        if (in.Available() == 0) return;
        const std::u16string caption = in.ReadUTF();
        if (panel.cmdUpgrade) panel.cmdUpgrade->caption = caption;
        if (in.Available() == 0) return;
        panel.typeUpgrade = in.ReadSByte();
        if (in.Available() == 0) return;
        const int n = in.ReadSByte();
        panel.infosUpgrade.clear();
        for (int i = 0; i < n; ++i) panel.infosUpgrade.push_back(in.ReadUTF());
    } catch (const std::exception& e) {
        engine::Log::Warning("Controller: " + from + ": the upgrade texts are cut short (" + e.what() +
                             "); the panel opens with those read whole");
    }
}

}  // namespace

void Open(MyReader& in, Panel& panel, const std::string& from) {
    const int type = in.ReadSByte();
    if (type == -1) return panel.Close();
    if (type < 0 || type >= Panel::kTypeCount) {
        engine::Log::Info("Controller: " + from + " names no panel type " + std::to_string(type));
        return;
    }
    if (type == kUpgradeType) ReadUpgradeTexts(in, panel, from);
    panel.SetType(type);
    panel.Show();
}

}  // namespace panel_msg
