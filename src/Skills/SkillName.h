#pragma once
// Skill kinds the client treats specially, by template id.

struct SkillName {
    static constexpr int BoloV = 0;
    static constexpr int BoloP = 3;
    static constexpr int BoloK = 5;
    // Used at once, without walking up to the target.
    static constexpr int Vespera = 9;
    // Healing: may target any other character; never used on a monster.
    static constexpr int TRI_THUONG = 10;
    // Used at once, without walking up to the target.
    static constexpr int TAI_TAO_NANG_LUONG = 11;
    static constexpr int HOA_KHONG_LO = 33;
    static constexpr int BIEN_KHI = 34;
    static constexpr int Zeltran = 35;
};
