#pragma once
// What the social screens and services read of the game: the player's level number and the
// remote switches that open them. The home screen answers (ISocialServicesData::Delegate).
class ISocialServicesConstant {
public:
    virtual ~ISocialServicesConstant() = default;
    virtual int UserLevel() const = 0;
    virtual int LeaderboardEnableOnLevel() const = 0;
    virtual bool SocialServicesEnable() const = 0;
};
