/*
 * Builds whole HTML documents as strings, each with its style sheet inside it. Every public
 * function ends in Page, which supplies the frame; the two order pages go through GemPage first,
 * which sets the picture and the gem count above their content. Page and GemPage insert what they
 * get as it stands, so variable text has to pass through Escape before it reaches them.
 */
#include "local_backend/pages.h"

#include <fmt/core.h>

namespace local_backend::pages {
namespace {

// Reaches fmt as an argument and not as part of the format string, so the braces of the CSS stand
// single.
constexpr std::string_view kStyle = R"(
body { margin: 0; min-height: 100vh; display: grid; place-items: center; color: #5a3217;
       background: linear-gradient(#a6e3ff, #fff4e0 70%, #f0d9b0);
       font: 500 18px/1.55 "M PLUS 1", system-ui, sans-serif; }
main { box-sizing: border-box; width: min(34em, 92vw); margin: 3em 0; padding: 0 2em 1.2em;
       background: #fff4e0; border: 4px solid #5a3217; border-radius: 28px;
       box-shadow: inset 0 0 0 8px #e8b578, 0 10px 0 #5a321733; }
h1 { width: fit-content; margin: -.9em auto .8em; padding: .2em 1.2em; font-size: 1.5em; color: #fff;
     background: linear-gradient(#ff9db0, #f0607e); border: 4px solid #5a3217; border-radius: 18px;
     text-shadow: 0 2px 0 #b83558; text-align: center; }
h2 { margin: 1em 0 0; font-size: 1.05em; color: #b83558; }
h2 + p { margin-top: .2em; }
.centre, footer { text-align: center; }
.amount { margin: 0; font-size: 2em; font-weight: 800; }
.note { padding: .7em 1em; background: #ffe27a; border-radius: 14px; }
button { padding: .55em 2.2em; font: inherit; font-size: 1.2em; font-weight: 800; color: #fff; cursor: pointer;
         background: linear-gradient(#a8e86a, #6cc644); border: 4px solid #5a3217; border-radius: 18px;
         text-shadow: 0 2px 0 #3f9430; }
button:active { transform: scale(.96); }
footer { margin-top: 1.4em; font-size: .85em; color: #8f5a2b; }
)";

// Drawn inline, and hidden from screen readers because the amount beneath it carries the meaning.
constexpr std::string_view kGem = R"(<svg width="120" height="104" viewBox="0 0 120 104" aria-hidden="true">
<path d="M32 8h56l24 30-52 60L8 38z" fill="#4fb8f0"/><path d="M44 38l16-30 16 30-16 60z" fill="#a6e3ff"/>
<path d="M76 38h36L60 98z" fill="#2a7fc0"/>
<path d="M32 8h56l24 30-52 60L8 38zM8 38h104" fill="none" stroke="#5a3217" stroke-width="5"
 stroke-linejoin="round"/></svg>)";

// Turns the five characters that could open a tag, begin a reference or end a quoted attribute
// into numeric references: a double quote becomes &#34;. Every other byte passes unchanged, so
// UTF-8 sequences stay whole.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool special = std::string_view("&<>\"'").find(c) != std::string_view::npos;
        escaped += special ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
    }
    return escaped;
}

// The title appears twice, in the browser's tab and as the heading. Callers pass `content` as
// finished markup.
std::string Page(std::string_view title, std::string_view content) {
    return fmt::format(R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0} - Pawlind</title><style>{1}</style>
<main><h1>{0}</h1>
{2}
<footer>This page comes from Pawlind, running on this computer.</footer></main></html>
)",
                       title, kStyle, content);
}

std::string GemPage(std::string_view title, const Article& article, std::string_view content) {
    return Page(title, fmt::format(R"(<div class="centre">{}<p class="amount">{} gems</p>{}</div>)", kGem,
                                   article.gems, content));
}

}  // namespace

std::string PrivacyPolicy() {
    return Page("Privacy Policy",
                R"(<p class="note">Your account is kept on this computer and nowhere else.</p>
<h2>What is kept</h2>
<p>The e-mail address you typed, a hash of your password, your saved game, the gem packs you took and any
feedback you wrote. No e-mail is ever sent.</p>
<h2>Who can see it</h2>
<p>Only someone who can read your files on this computer.</p>
<h2>How to remove it</h2>
<p>Log out in the game, close it, and delete its data folder.</p>)");
}

std::string TermsOfUse() {
    return Page("Terms and Conditions", R"(<p class="note">Pawlind is free to play on this computer.</p>
<h2>Your account</h2>
<p>It exists only here. A forgotten password cannot be reset, and a deleted data folder cannot be brought
back.</p>
<h2>Gems and other items</h2>
<p>They are part of the game and have no value outside it.</p>
<h2>No warranty</h2>
<p>The game is provided as it is.</p>)");
}

std::string RefundPolicy() {
    return Page("Refund Policy", R"(<p class="note">No money is ever taken, so there is nothing to refund.</p>
<p>The shop shows prices, but its payment page asks for no card and gives you the gems for free.</p>)");
}

std::string Payment(const Article& article, const HiddenFields& fields) {
    std::string inputs;
    for (const auto& [name, value] : fields) {
        // Names and values both land in quoted attributes, so both are escaped. The browser undoes
        // this when it reads the page, and the form posts the original values.
        inputs += fmt::format(R"(<input type="hidden" name="{}" value="{}">)", Escape(name), Escape(value));
    }
    // Whole units and cents are split by integer division: 1205 cents give 12 and 5, and the
    // padding to two digits makes that $12.05 rather than $12.5.
    return GemPage("Your order", article,
                   fmt::format(R"(<p><s>${}.{:02}</s> Free</p>
<p class="note">This page takes no money. Confirm, and the gems are added to your account.</p>
<form method="post" action="/api/payment">{}<button>Confirm</button></form>)",
                               article.cents / 100, article.cents % 100, inputs));
}

std::string PaymentDone(const Article& article) {
    return GemPage("Thank you!", article, R"(<p class="note">No money was taken.</p>
<p>Go back to the game and close the payment window to collect your gems.</p>)");
}

// The message is taken as plain text, since it is escaped here; markup in it would show as typed.
std::string Problem(std::string_view message) {
    return Page("That did not work", fmt::format(R"(<p class="centre">{}</p>)", Escape(message)));
}

}  // namespace local_backend::pages
