#pragma once

namespace Pawlind::EnumDefine {

// clang-format off

// The cats, weakest first; a cat's id is its value. The names that players see are in the cat table.
enum class BEAST {
    PIG_WINGED, THUNDER_HEDGEHOG, MOTHER_OF_PIG, FUNNY_FOX, PIG_FHISHY, BROWN_DOG, AKRAKORA, ABOLETH, ANGEL,
    PLANETAR, SOLAR, ANIMATED_ARMOR, ANKHEG, AZER, BANSHEE, BASILISK, BEHIR, BEHOLDER, DEATH_TYRANT,
    SPECTATOR, TWIG_BLIGHT, VINE_BLIGHT, NEEDLE_BLIGHT, BUGBEER, BEAST_25, BEAST_26, BEAST_27, BEAST_28,
    BEAST_29, BEAST_30, BEAST_31, BEAST_32, BEAST_33, BEAST_34, BEAST_35, BEAST_36, BEAST_37, BEAST_38,
    BEAST_39, BEAST_40, BEAST_41, BEAST_42, BEAST_43, BEAST_44, BEAST_45, BEAST_46, BEAST_47, BEAST_48,
    BEAST_49, BEAST_50, BEAST_51, BEAST_52, BEAST_53, BEAST_54, BEAST_55, BEAST_56, BEAST_57, BEAST_58,
    BEAST_59, BEAST_60, BEAST_61, BEAST_62, BEAST_63, BEAST_64, BEAST_65, BEAST_66, BEAST_67, BEAST_68,
    BEAST_69, BEAST_70, BEAST_71, BEAST_72, BEAST_73, BEAST_74, BEAST_75, BEAST_76, BEAST_77, BEAST_78,
    BEAST_79, BEAST_80, BEAST_81, BEAST_82, BEAST_83, BEAST_84, BEAST_85, BEAST_86, BEAST_87, BEAST_88,
    BEAST_89, BEAST_90, BEAST_91, BEAST_92, BEAST_93, BEAST_94, BEAST_95, BEAST_96, BEAST_97, BEAST_98,
    BEAST_99, BEAST_100,
};

// The chain of enemies in the order they are met; an enemy's id is its value.
enum class MONSTER {
    Baiko, Bean, Dalmatian, Fishie, Flaime, Dodad, Gostie, Hero_Cat, Holi, Jiao, Kagura, Kina, Hero_Cat_2,
    Kyuzo, Mijus, Miu, Modie, Mora, Naruto, Nemu, Pank, Pomper, Seiji, Shiba_Fire, Sun, The_Elder_One,
    Tsuki, Bomerang, Ceshi, Little_Miju, Pomper_Mace, Shiba_Dark, Shiba_Light, Shiba_Thuner, Shiba_Water,
    The_Elder_Two, Antler_Sheep, Bee, Devil_Dragon, Monkey_Mob, The_Elder_Three, Drake, Agnes, Beloved,
    Cuddle_bug, Darling, Dearie, Terry, Rowan, Victor, Finn, Eric, Duane, Matilda, Harvey, Arnold, Phelan,
    Ebola, Grainne, Snuggler, Boo, Azura, Godiva, Kaylin, Kitten, Ladonna, Maynard, Phedra,
};

// clang-format on

}  // namespace Pawlind::EnumDefine

namespace Pawlind {

using EnumDefine::BEAST;
using EnumDefine::MONSTER;

}  // namespace Pawlind
