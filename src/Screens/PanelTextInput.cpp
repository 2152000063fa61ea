// Answers of the panel's one-line input and input dialog, each told apart by the name it was
// opened with, and the two repeated jobs an answer can start: using a stack one item at a time
// and the automatic world chat. The jobs are timers on the main thread, run from the game tick
// by the clock, so they read the world model only between the message handlers' changes.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "Commons/PlayerText.h"
#include "Commons/Utils.h"
#include "Dialogs/ChatTextField.h"
#include "Entites/Player.h"
#include "InputCustoms/TextField.h"
#include "Items/Item.h"
#include "Models/TabPanel.h"
#include "Networks/Session.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "Displays/Overlays.h"

namespace {
// A decimal 32-bit signed number, blanks around it allowed; anything else (an overflow too) is none.
std::optional<int> ReadNumber(const std::u16string& text) {
    const size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(u' ');
    size_t i = first;
    const bool negative = text[i] == u'-';
    if (text[i] == u'-' || text[i] == u'+') ++i;
    if (i > last) return std::nullopt;
    int64_t value = 0;
    for (; i <= last; ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        value = value * 10 + (text[i] - u'0');
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) return std::nullopt;
    return static_cast<int>(value);
}

void Dialog(const std::u16string& text) { Overlays::StartDialogOk(text); }

// The item in a bag slot of the own character, or null.
std::shared_ptr<Item> BagItem(int slot) {
    if (!Player::me || slot < 0 || slot >= static_cast<int>(Player::me->itemsBag.size())) return nullptr;
    return Player::me->itemsBag[static_cast<size_t>(slot)];
}

// How an answer leaves the input: open for a correction, or closed.
enum class Field { Keep, Close };

// A number answer: a number of 0 or less asks again with tooSmall, a text that is no number
// closes with invalid; a good one is sent and closes.
template <class Send>
Field NumberAnswer(const std::u16string& text, const std::u16string& tooSmall, const std::u16string& invalid, Send send) {
    const std::optional<int> n = ReadNumber(text);
    if (!n) {
        Dialog(invalid);
        return Field::Close;
    }
    if (*n <= 0) {
        Dialog(tooSmall);
        return Field::Keep;
    }
    send(*n);
    return Field::Close;
}

using TextAnswer = Field (*)(Panel&, const std::u16string&);
using FormAnswer = void (*)(Panel&, const std::vector<std::shared_ptr<TextField>>&);

Field PotentialPoints(Panel& panel, const std::u16string& text) {
    const std::optional<int> n = ReadNumber(text);
    if (!n) {
        Dialog(u"Điểm không hợp lệ!");
    } else if (*n <= 0) {
        Dialog(u"Điểm phải lớn hơn 0");
    } else if (panel.indexSelect >= 0 && panel.indexSelect <= 3) {
        if (panel.type == TabPanel::tabSkill->type)
            Service::UpPotential(panel.indexSelect, *n);
        else if (Player::disciple)
            Service::UpPotentialDisciple(panel.indexSelect, *n);
    }
    return Field::Close;
}

Field UseMany(Panel& panel, const std::u16string& text) {
    const std::optional<int> n = ReadNumber(text);
    if (!n) {
        Dialog(u"Số lượng không hợp lệ!");
        return Field::Close;
    }
    if (*n <= 0) {
        Dialog(u"Số lượng không hợp lệ!");
        return Field::Keep;
    }
    panel.autoItem.reset();
    const std::shared_ptr<Item> item = BagItem(panel.indexSelect);
    if (!item) {
        Dialog(u"Không tìm thấy vật phẩm");
        return Field::Close;
    }
    if (item->quantity < *n) {
        Dialog(u"Số lượng không hợp lệ!");
        return Field::Keep;
    }
    if (item->quantity == 1) {
        Service::ItemAction(Service::ACTION_USE_ITEM, panel.indexSelect);
    } else {
        auto job = std::make_shared<Panel::UseManyJob>();
        job->num = *n;
        job->index = panel.indexSelect;
        job->templateID = item->template_ ? item->template_->id : -1;
        job->timeNext = Utils::CurrentTimeMillis();
        panel.autoItem = std::move(job);
    }
    return Field::Close;
}

const std::map<std::u16string, TextAnswer>& TextAnswers() {
    static const std::map<std::u16string, TextAnswer> answers = {
        {PlayerText::input_point_potential[0], &PotentialPoints},
        {PlayerText::input_quantity_trade[0],
         [](Panel& p, const std::u16string& text) {
             return NumberAnswer(text, u"Số lượng phải lớn hơn 0", u"Số lượng không hợp lệ!",
                                 [&](int n) { Service::TradeAction(3, -1, p.indexSelect, n); });
         }},
        {PlayerText::input_coin_trade[0],
         [](Panel&, const std::u16string& text) {
             return NumberAnswer(text, u"Xu phải lớn hơn 0", u"Xu không hợp lệ!",
                                 [](int n) { Service::TradeAction(5, -1, -1, n); });
         }},
        {PlayerText::input_diamond_clan[0],
         [](Panel&, const std::u16string& text) {
             return NumberAnswer(text, u"Kim cương phải lớn hơn 0", u"Kim cương không hợp lệ!",
                                 [](int n) { Service::ClanAction(2, n, nullptr); });
         }},
        {PlayerText::input_xu_clan[0],
         [](Panel&, const std::u16string& text) {
             return NumberAnswer(text, u"Xu phải lớn hơn 0", u"Xu không hợp lệ!",
                                 [](int n) { Service::ClanAction(1, n, nullptr); });
         }},
        {PlayerText::input_slogan[0],
         [](Panel&, const std::u16string& text) {
             Service::ClanAction(3, -1, &text);
             return Field::Close;
         }},
        {PlayerText::input_notification[0],
         [](Panel&, const std::u16string& text) {
             Service::ClanAction(4, -1, &text);
             return Field::Close;
         }},
        {PlayerText::input_add_friend[0],
         [](Panel&, const std::u16string& text) {
             Service::FriendActions(3, -1, text);
             return Field::Close;
         }},
        {PlayerText::input_quantity_use[0], &UseMany},
    };
    return answers;
}

// The market sale form: a price, and a quantity for a stack.
void SellMarket(Panel& panel, const std::vector<std::shared_ptr<TextField>>& fields) {
    const auto field = [&](size_t i) -> std::optional<int> {
        if (i >= fields.size() || !fields[i]) return std::nullopt;
        return ReadNumber(fields[i]->GetText());
    };
    const std::optional<int> price = field(0);
    const std::shared_ptr<Item> item = BagItem(panel.indexSelect);
    if (!price || !item) return Dialog(u"Giá trị nhập không hợp lệ!");
    if (*price <= 0) return Dialog(u"Giá xu phải lớn hơn 0");
    int quantity = 1;
    if (item->quantity >= 2) {
        const std::optional<int> typed = field(1);
        if (!typed) return Dialog(u"Giá trị nhập không hợp lệ!");
        if (*typed < 1 || *typed > item->quantity) return Dialog(u"Số lượng không hợp lệ!");
        quantity = *typed;
    }
    Service::ConsignmentAction(0, item->indexUI, -1, *price, quantity);
}

// The automatic world chat: one job, whose text and delay a new form replaces.
void AutoChat(Panel& panel, const std::vector<std::shared_ptr<TextField>>& fields) {
    if (fields.size() < 2 || !fields[0] || !fields[1]) return Dialog(u"Giá trị nhập không hợp lệ!");
    const std::optional<int> delay = ReadNumber(fields[1]->GetText());
    if (!delay) return Dialog(u"Giá trị nhập không hợp lệ!");
    panel.contentChat = fields[0]->GetText();
    panel.delayChat = std::max(*delay, Panel::kMinChatDelay);
    panel.isAutoChat = true;
}

const std::map<std::u16string, FormAnswer>& FormAnswers() {
    static const std::map<std::u16string, FormAnswer> answers = {
        {PlayerText::name_sell_market, &SellMarket},
        {u"Nhập nội dung chat", &AutoChat},
    };
    return answers;
}
}  // namespace

void Panel::OnChatFromMe(const std::u16string& text) {
    const std::shared_ptr<TextField>& field = chatTxtField->textField;
    if (text.empty() || !field || field->GetText().empty()) return chatTxtField->Close();
    const auto& answers = TextAnswers();
    const auto found = answers.find(chatTxtField->name);
    if (found == answers.end()) return;
    if (found->second(*this, text) == Field::Close) chatTxtField->Close();
}

void Panel::OnChatFromMe(const std::u16string& name, const std::vector<std::shared_ptr<TextField>>& textFields) {
    const auto& answers = FormAnswers();
    if (const auto found = answers.find(name); found != answers.end()) found->second(*this, textFields);
}

// ---- The repeated jobs. ----

void Panel::StopJobs() {
    autoItem.reset();
    isAutoChat = false;
}

void Panel::UpdateJobs() {
    if (!autoItem && !isAutoChat) return;
    // Requests of a connection that is gone, or of a game that was left, would go to the next one.
    const bool connected = Service::session && Service::session->IsConnected();
    const bool inGame = screenManager && screenManager->gameScreen &&
                        screenManager->currentScreen == screenManager->gameScreen.get();
    if (!connected || !inGame) return StopJobs();
    const int64_t now = Utils::CurrentTimeMillis();
    UpdateUseMany(now);
    UpdateAutoChat(now);
}

void Panel::UpdateUseMany(int64_t now) {
    const std::shared_ptr<UseManyJob> job = autoItem;
    if (!job || now < job->timeNext) return;
    // The bag-full test comes first: a use can put new items in the bag.
    bool done = Player::me == nullptr || Player::me->IsBagFull() || job->num <= 0;
    if (!done) {
        --job->num;
        const std::shared_ptr<Item> item = BagItem(job->index);
        if (item && item->quantity > 0 && item->template_ && item->template_->id == job->templateID)
            Service::ItemAction(Service::ACTION_USE_ITEM, job->index);
        // Due from the previous due time, so that on ticks that do not divide the period the
        // pace still averages it; after a stall the period starts again rather than catching up.
        job->timeNext += kUseManyMillis;
        if (job->timeNext <= now) job->timeNext = now + kUseManyMillis;
    }
    // A newer job stored meanwhile stays.
    if (done && autoItem == job) autoItem.reset();
}

void Panel::UpdateAutoChat(int64_t now) {
    if (!isAutoChat) return;
    const int64_t delay = static_cast<int64_t>(std::max(delayChat, kMinChatDelay)) * 1000;
    if (timeLastChat && now - *timeLastChat < delay) return;
    Service::ChatGlobal(contentChat);
    timeLastChat = now;
}
