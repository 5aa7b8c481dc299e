#pragma once
// The mail layer of the social screens: whether it shows, and the mailbox controller that keeps
// a live query on the signed-in player's inbox and tells the home screen how many mails wait
// (OnMailChange after every fault-free reload).
#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"
#include "sdk/cloudstore/DocumentValue.h"

class SocialMailManager {
public:
    // How many mails the inbox query asks for.
    static constexpr int kInboxLimit = 10;

    static void ShowMail();
    static void HideMail();
    static bool IsMailShown();

    // The inbox's mail count after each fault-free reload.
    static engine::ui::UiEvent<int>& OnMailChange();
    // A gift from the player's team was claimed (item name, amount).
    static engine::ui::UiEvent<const std::string&, int>& OnReceiveDonate();

    // Starts (or restarts) the inbox query of the signed-in player; nothing without one.
    static void StartListening();
    static void StopListening();
    static bool IsListening();
    // One reload of the inbox: a faulted one changes nothing.
    static void OnReloaded(bool isFaulted, const std::string& error,
                           const std::vector<sdk::DocumentSnapshot>& mails);
    static int MailCount();
};

// The mail layer's own buttons.
class SocialMailLayer {
public:
    static void Hide();
    // Asks the team for gifts with a message on the team channel, and shows the team layer.
    static void OnClickRequest();
    // Without a team, the team layer shows instead, to join one.
    static void OnClickJoin();
};
