/*
 * Defines the texts the client shows to the player, nearly all of them fixed Vietnamese strings. A
 * few messages are put together from settings, whose UTF-8 bytes FromUtf8 first turns into the
 * UTF-16 the other texts use. These strings are built during static initialization, so
 * engine::Settings has to answer that early, and a setting changed later doesn't alter them.
 * Limits and prices named in the messages are plain text; nothing here enforces them.
 */
#include "Commons/PlayerText.h"

#include "Engine/Settings.h"

namespace {

// The addresses come from the settings as UTF-8; a malformed sequence becomes U+FFFD.
std::u16string FromUtf8(const std::string& text) {
    // Each pass decodes one sequence at i. For example, E1 BA AD starts with cp = 1, becomes 0x7A
    // after BA and 0x1EAD after AD, and is appended as one unit.
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Stays 0 for ASCII and also for bytes that can't start a sequence; the valid test below
        // tells the two apart.
        size_t extra = 0;
        char32_t cp = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07;
        } else if (lead >= 0xE0) {
            // Bytes F5 to FF land in this branch as well; they get no continuation bytes and are
            // refused for it.
            extra = lead <= 0xEF ? 2 : 0;
            // The mask keeps the payload bits of a three-byte lead; the other branches do the same
            // for their own lengths.
            cp = lead & 0x0F;
        } else if (lead >= 0xC2) {
            // Starts at C2 because C0 and C1 could only begin overlong forms of ASCII. That is why
            // the overlong check below has no case for two bytes.
            extra = 1;
            cp = lead & 0x1F;
        }
        // Stray continuation bytes (80 to BF), C0, C1 and F5 to FF fail here, and the loop is then
        // skipped.
        bool valid = lead < 0x80 || extra > 0;
        for (size_t k = 1; valid && k <= extra; ++k) {
            // The length test comes first, so a sequence cut off by the end of the text is refused
            // without reading past it.
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                valid = false;
            } else {
                // Each continuation byte adds its low six bits.
                cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            }
        }
        // Overlong forms, surrogates and values past U+10FFFF are refused too.
        if (valid && ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
                      (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))) {
            valid = false;
        }
        if (!valid) {
            out += u'\uFFFD';
            // Steps over one byte only, so that a good character after a broken sequence survives:
            // E2 82 41 gives U+FFFD twice, then 'A'.
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // UTF-16 needs a surrogate pair above U+FFFF. U+1F600 leaves 0xF600, whose upper bits
            // give D83D and whose lower ten bits give DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        // The lead byte and its continuation bytes.
        i += extra + 1;
    }
    return out;
}

}  // namespace

// The last text names the price of reviving, so it has to change whenever that price does.
const std::array<std::u16string, 4> PlayerText::DIES = {u"Kiệt sức", u"Chờ", u"Quay về", u"Hồi sinh (1KC)"};
const std::u16string PlayerText::NOT_ENOUGH_MP = u"Không đủ KI để sử dụng";
const std::u16string PlayerText::saying = u"Nói chuyện";
const std::u16string PlayerText::miss = u"Né";
const std::u16string PlayerText::DELETE = u"Xóa";
const std::u16string PlayerText::CLOSE = u"Đóng";
const std::u16string PlayerText::Area = u"Khu vực";
const std::u16string PlayerText::phone = u"Số di động";
const std::u16string PlayerText::username = u"Tài khoản";
const std::u16string PlayerText::pin = u"Mã xác nhận";
const std::u16string PlayerText::pin_invalid_length = u"Mã xác nhận phải gồm 4 số";
const std::u16string PlayerText::confirm = u"Xác nhận";
const std::u16string PlayerText::email = u"Địa chỉ mail";
const std::u16string PlayerText::password = u"Mật khẩu";
const std::u16string PlayerText::login = u"Đăng nhập";
const std::u16string PlayerText::request_password = u"Quên mật khẩu";
// The trailing underscore is needed because register is a reserved word in C++.
const std::u16string PlayerText::register_ = u"Đăng ký";
const std::u16string PlayerText::PLEASEWAIT = u"Xin chờ";
const std::u16string PlayerText::OK = u"OK";
const std::u16string PlayerText::CANCEL = u"Hủy";
// The converted address is a std::u16string, which is what lets + join it to the literal.
const std::u16string PlayerText::goToWebForPassword = u"Để lấy lại mật khẩu, xin vui lòng vào website " + FromUtf8(engine::Settings::LinkPassword());
const std::u16string PlayerText::userBlank = u"Bạn chưa nhập tài khoản";
const std::u16string PlayerText::emailBlank = u"Bạn chưa nhập email";
const std::u16string PlayerText::passwordBlank = u"Bạn chưa nhập mật khẩu";
// This text and the next describe 6 to 10 characters; the two password texts below describe 6 to
// 20. A changed rule needs its text changed too.
const std::u16string PlayerText::accTooShort = u"Tên tài khoản phải nhiều hơn 5 ký tự";
const std::u16string PlayerText::accTooLong = u"Tên tài khoản phải không quá 10 ký tự";
const std::u16string PlayerText::passTooShort = u"Mật khẩu phải nhiều hơn 5 ký tự";
const std::u16string PlayerText::passTooLong = u"Mật khẩu phải không quá 20 ký tự";
const std::u16string PlayerText::phoneInvalid = u"Số di động không hợp lệ. Xin nhập theo mẫu 0912345678 hoặc 84918765432";
const std::u16string PlayerText::emailInvalid = u"Email không hợp lệ. Xin nhập theo mẫu " + FromUtf8(engine::Settings::ExampleMailFirst()) + u" hoặc " +
    FromUtf8(engine::Settings::ExampleMailSecond());
// Ends in a line break, so whatever is appended starts on a new line.
const std::u16string PlayerText::plsCheckAcc = u"Kiểm tra chính xác để lấy lại được tài khoản nếu sau này quên mật khẩu" u"\n";
const std::u16string PlayerText::ACCEPT = u"Đồng ý";
const std::u16string PlayerText::NO = u"Không";
const std::u16string PlayerText::back = u"<< Trở lại";
const std::u16string PlayerText::CONNECTING = u"Đang kết nối";
const std::u16string PlayerText::REGISTERING = u"Đang đăng ký";
const std::u16string PlayerText::maychutathoacmatsong = u"Máy chủ tắt hoặc mất sóng";
const std::u16string PlayerText::HAVE_NEW_VERSION = u"Vui lòng lên diễn đàn tải phiên bản mới nhất!";
const std::u16string PlayerText::SAVE_PASS = u"Lưu mật khẩu";
const std::array<std::u16string, 3> PlayerText::PLAYER_DEFAULT = {u"Pashet", u"Morvash", u"Thuvenar"};
const std::u16string PlayerText::player_name = u"Tên nhân vật";
const std::u16string PlayerText::create_player = u"Tạo mới";
const std::u16string PlayerText::char_name_blank = u"Bạn chưa nhập tên nhân vật";
const std::u16string PlayerText::char_name_short = u"Tên nhân vật quá ngắn";
const std::u16string PlayerText::char_name_long = u"Tên nhân vật không được quá 15 kí tự";
// From here on, the two-element arrays each keep the two texts of one input together; their order
// matters to code that picks them by index.
const std::array<std::u16string, 2> PlayerText::input_pass_inventory = {u"Nhập mã bảo vệ", u"PIN"};
const std::array<std::u16string, 2> PlayerText::input_point_skill = {u"Nhập điểm kỹ năng", u"Số điểm"};
const std::array<std::u16string, 2> PlayerText::input_xu_clan = {u"Đóng góp xu", u"Đóng góp xu"};
const std::array<std::u16string, 2> PlayerText::input_diamond_clan = {u"Đóng góp kim cương", u"Đóng góp kim cương"};
const std::array<std::u16string, 2> PlayerText::input_quantity_market = {u"Nhập số lượng bán", u"số lượng"};
const std::array<std::u16string, 2> PlayerText::input_money_market = {u"Nhập giá bán", u"xu"};
const std::array<std::u16string, 2> PlayerText::input_point_potential = {u"Nhập điểm tiềm năng", u"Nhập điểm muốn cộng"};
const std::array<std::u16string, 2> PlayerText::input_coin_trade = {u"Nhập xu giao dịch", u"Nhập xu giao dịch"};
// The number in brackets, like the 200 in the next entry, is only part of the text and limits
// nothing by itself.
const std::array<std::u16string, 2> PlayerText::input_slogan = {u"Khẩu hiệu", u"khẩu hiệu (50)"};
const std::array<std::u16string, 2> PlayerText::input_notification = {u"Thông báo", u"thông báo (200)"};
const std::array<std::u16string, 2> PlayerText::input_quantity_trade = {u"Nhập số lượng giao dịch", u"Nhập số lượng giao dịch (>0)"};
const std::array<std::u16string, 2> PlayerText::input_send_kc = {u"Nhập kim cương", u"kim cương"};
const std::u16string PlayerText::input_chat_global = u"Nhập để chat thế giới (2 kim cương)";
const std::u16string PlayerText::input_chat_clan = u"Nhập để chat bang hội";
const std::u16string PlayerText::input_chat_team = u"Nhập để chat tổ đội";
const std::u16string PlayerText::input_chat_player = u"Nhập để chat";
const std::u16string PlayerText::name_sell_market = u"Đăng bán";
const std::array<std::u16string, 2> PlayerText::input_add_friend = {u"Thêm bạn", u"Tên chiến binh"};
const std::array<std::u16string, 2> PlayerText::input_quantity_use = {u"Số lượng sử dụng", u"số lượng"};
