/*
 * Pairs a short key name with the English wording shown to the player, for the interface of a
 * turn-based fantasy game. The wording is held as compile-time constants, and one static method
 * lists them all as name and text pairs, so a caller can walk the whole set without knowing any
 * constant by name. Nothing here looks up, formats or translates: some texts carry numbered marks
 * such as {0} that pass through untouched and have to be filled by whoever shows them. There is no
 * changing state and no order of calls to keep.
 */
#pragma once
// The English source text of every interface key, for the authoring tool that rebuilds the English
// entries of the string table. The game itself reads the texts from "Setup/StringData".
// NULL is NULL_ here (NULL is a macro); EQUIPPED and GRAB_All are spelled as the tool knows them.
#include <span>
#include <string_view>
#include <utility>

// A namespace in effect: it has only static members, so no object of it is ever needed. Static
// constexpr members are implicitly inline, so several source files can include this header without
// clashing definitions. A new text takes two edits, a constant here and a row in Entries(). A
// constant without a row still compiles and is silently left out of the list, while a removed
// constant whose row stays behind stops the build.
class StringClass {
 public:
  // The trailing underscore belongs to the C++ name alone. The row in Entries() says "NULL"
  // without it, which works because the preprocessor does not expand macros inside string
  // literals.
  static constexpr std::string_view NULL_ = "";
  // The 100 is plain text, not a placeholder and not computed from a checked limit. If the
  // accepted password length changes, this sentence has to be edited by hand; the same goes for
  // the 6 in the next constant.
  static constexpr std::string_view ERROR_PASSWORD_TOO_LONG = "Maximum Limit: 100";
  static constexpr std::string_view ERROR_PASSWORD_TOO_SHORT = "Minimum Limit: 6";
  // As with the password pair, 20 and 3 are typed into the sentences. Together the two texts tell
  // the player that a username has 3 to 20 characters, so they must move in step with the check
  // that raises them.
  static constexpr std::string_view ERROR_USERNAME_TOO_LONG = "Maximum limit: 20";
  static constexpr std::string_view ERROR_USERNAME_TOO_SHORT = "Minimum limit: 3";
  // States the permitted characters in words. Allowing, say, an underscore in usernames would make
  // this sentence untrue without causing any build error.
  static constexpr std::string_view ERROR_USERNAME_NOT_VALID = "Only letters and numbers are allowed.";
  static constexpr std::string_view ERROR_USERNAME_ALREADY_EXISTS = "This username is already taken.";
  static constexpr std::string_view ERROR_EMAIL_FORMAT = "Please enter a valid e-mail address.";
  static constexpr std::string_view ERROR_EMAIL_ALREADY_EXISTS = "This e-mail address is already registered.";
  static constexpr std::string_view ERROR_EMAIL_NO_MATCH = "The e-mail addresses do not match.";
  static constexpr std::string_view ERROR_PASSWORDS_NO_MATCH = "The passwords do not match.";
  static constexpr std::string_view ERROR_CHARACTER_EXISTS = "A character with this name already exists.";
  static constexpr std::string_view ERROR_CHARACTER_EMPTY = "Please enter a name for your character.";
  static constexpr std::string_view ERROR_CONNECTION_LOST = "Connection lost.";
  static constexpr std::string_view ERROR_GENERIC = "Something went wrong. Please try again.";
  // The same wording as PLAYER_NOT_FOUND further down. The key identifies an entry, not the text,
  // so a map from English text back to key would lose one of the two.
  static constexpr std::string_view ERROR_PLAYER_NOT_FOUND = "Player not found.";
  static constexpr std::string_view ERROR_CHARACTER_NAME_SHORT = "Please choose a proper name for your character.";
  static constexpr std::string_view ERROR_PROFANITY_CHECK = "This name is not allowed. Please choose another one.";
  // "Too long" means time here, unlike the password and username keys with the same ending, which
  // are about the number of characters.
  static constexpr std::string_view ERROR_PURCHASE_TOO_LONG = "The purchase took too long. Please try again.";
  static constexpr std::string_view USERNAME = "Username";
  static constexpr std::string_view EMAIL = "E-mail";
  static constexpr std::string_view CONFIRM_EMAIL = "Confirm e-mail";
  static constexpr std::string_view PASSWORD = "Password";
  static constexpr std::string_view CONFIRM_PASSWORD = "Confirm password";
  static constexpr std::string_view TERMS_CONDITIONS = "Terms and Conditions";
  static constexpr std::string_view ACCEPT_TERMS_CONDITIONS = "I accept the Terms and Conditions";
  static constexpr std::string_view REGISTER = "Register";
  static constexpr std::string_view REGISTER_ACCOUNT = "Register Account";
  static constexpr std::string_view LOGIN = "Log In";
  static constexpr std::string_view SIGN_UP = "Sign Up";
  // Despite its short key this is a full label about switching to another account; the plain
  // action is LOGIN just above.
  static constexpr std::string_view LOGIN_AS = "Log in with another account";
  static constexpr std::string_view REPLAY = "Replay";
  static constexpr std::string_view ROAM = "Roam";
  static constexpr std::string_view SHOP = "Shop";
  static constexpr std::string_view STACKS = "Stacks";
  // Starts in lower case and has no placeholder, so it reads as the tail of a longer line, after
  // an amount for instance. The code that builds such a line has to supply the number and the
  // space before it.
  static constexpr std::string_view PER_TURN = "per turn";
  static constexpr std::string_view SPELLS = "Spells";
  static constexpr std::string_view WORLD_ARENA = "World Arena";
  static constexpr std::string_view SURVIVAL_ARENA = "Survival Arena";
  static constexpr std::string_view ADVENTURE = "Adventure";
  // NAME_ARENA_ONLINE has the same English text. They remain two entries, so a rewording that
  // should appear under both keys must be made twice.
  static constexpr std::string_view ONLINE_ARENA = "Online Arena";
  static constexpr std::string_view ENDLESS_ARENA = "Endless Arena";
  static constexpr std::string_view BUG_REPORT = "Report a Bug";
  static constexpr std::string_view CREDITS = "Credits";
  static constexpr std::string_view CONTACT_US = "Contact Us";
  static constexpr std::string_view DAILY_CHEST = "Daily Chest";
  static constexpr std::string_view CHARACTER = "Character";
  static constexpr std::string_view CUSTOM = "Custom";
  static constexpr std::string_view LADDER = "Ladder";
  static constexpr std::string_view CREATE = "Create";
  static constexpr std::string_view RANDOM = "Random";
  static constexpr std::string_view PRIVATE = "Private";
  static constexpr std::string_view GAME_NAME = "Game Name";
  static constexpr std::string_view GAME = "Game";
  static constexpr std::string_view NO_GAMES_AVAILABLE = "No games available";
  static constexpr std::string_view FIND_GAME = "Find Game";
  static constexpr std::string_view GENERAL = "General";
  static constexpr std::string_view STATS = "Stats";
  // The full stop marks the abbreviation and is part of the label, while the key has none.
  static constexpr std::string_view MISC = "Misc.";
  static constexpr std::string_view OPTION = "Options";
  static constexpr std::string_view QUICK_PLAY = "Quick Play";
  static constexpr std::string_view NAME = "Name";
  // Repeated as NAME_VARRIN among the character names below. The two constants are independent, so
  // renaming the character means changing both.
  static constexpr std::string_view VARRIN = "Varrin";
  // A heading without a colon or a placeholder; a name shown with it has to come from separate
  // text, including any space or line break between them.
  static constexpr std::string_view CREATOR = "Created by";
  static constexpr std::string_view SPECIAL_THANKS = "Special Thanks";
  static constexpr std::string_view MUSIC_AND_SOUND = "Music and Sound";
  static constexpr std::string_view VISIT_US = "Visit Us";
  static constexpr std::string_view TOO_MANY_LOGINS = "Too many login attempts. Please wait a moment and try again.";
  static constexpr std::string_view ERROR_NOT_ENOUGH_ARGS = "Some required information is missing.";
  static constexpr std::string_view ERROR_ALREADY_LOGGED_IN = "This account is already logged in.";
  static constexpr std::string_view AUTH_ERROR = "Authentication failed. Please log in again.";
  // The three server failures have separate wording: this one for a timeout, SERVER_ERROR for a
  // general fault, and SERVER_UNREACHABLE, which asks the player to check the connection. Merging
  // them would lose that last hint.
  static constexpr std::string_view SERVER_TIMEOUT = "Oops, something is wrong with the server. Please, try again later.";
  static constexpr std::string_view SERVER_ERROR = "Server error. Please try again later.";
  // A whole question for a confirmation, not a button label; the short label is QUIT. QUIT_BATTLE
  // is the matching question for leaving a fight, so the two are easy to mix up by key alone.
  static constexpr std::string_view QUIT_GAME = "Are you sure you wish to exit the game?";
  static constexpr std::string_view ERROR_GAME_VERSION = "A new version of the game is available. Please update to keep playing.";
  // The first text with a placeholder. The constant keeps the characters {0} as they are, and
  // showing it unformatted would put them on the screen. With Player1 filled in, it reads "Account
  // created! Welcome, Player1."
  static constexpr std::string_view ACCOUNT_CREATED = "Account created! Welcome, {0}.";
  static constexpr std::string_view ACCOUNT_REGISTERED = "Your account has been registered!";
  static constexpr std::string_view DEVICE_ALREADY_CLAIMED = "This device is already linked to another account.";
  static constexpr std::string_view ANOTHER_DEVICE_REGISTERED = "This account is already registered on another device.";
  static constexpr std::string_view REGISTER_PROMPT = "Register your account to make purchases and keep your progress safe.";
  static constexpr std::string_view UNLOCK_REWARD = "This reward is locked. Unlock it now?";
  static constexpr std::string_view CRAFT_BOOST_REWARD = "Crafting boost received!";
  static constexpr std::string_view SERVER_UNREACHABLE = "The server cannot be reached. Check your connection.";
  // The question form; REPLAY is the one-word label for the same action.
  static constexpr std::string_view PROMPT_REPLAY = "Do you want to play again?";
  // There is no space between the colon and {0}, so the inserted value follows the colon directly.
  // Filling in "10 min" gives "Upcoming Server Update:10 min"; a gap or a line break has to be
  // part of the value.
  static constexpr std::string_view SERVER_UPCOMING_UPDATE = "Upcoming Server Update:{0}";
  static constexpr std::string_view ITEMS_ALREADY_IN_CHEST = "There are still items in the open chest. Open this one anyway?";
  // Writing "turn(s)" covers one and many with a single text, so no plural form has to be chosen:
  // 1 gives "Cooldown: 1 turn(s)" and 3 gives "Cooldown: 3 turn(s)". A cooldown of zero has its
  // own wording available in NO_COOLDOWN.
  static constexpr std::string_view COOLDOWN_SENTENCE = "Cooldown: {0} turn(s)";
  static constexpr std::string_view LASTS_SENTENCE = "Lasts {0} turn(s)";
  // The percent sign stands outside the placeholder, so the value must be a bare number on a scale
  // of 100. 25 gives "25% chance", a fraction of 0.25 would read "0.25% chance", and a value that
  // already ends in a percent sign would show it twice.
  static constexpr std::string_view PERCENT_SENTENCE = "{0}% chance";
  static constexpr std::string_view NO_COOLDOWN = "No cooldown";
  static constexpr std::string_view AURA = "Aura";
  // Here {0} counts the turns to wait before something takes effect, whereas in LASTS_SENTENCE it
  // counts how long it goes on. Both accept the same kind of number, so swapping the keys gives a
  // believable but wrong line.
  static constexpr std::string_view ACTIVATION = "Activates after {0} turn(s)";
  // From here to POTION_DESC the texts are complete sentences with a final full stop, meant to
  // stand alone. Only FOOD_DESC among them takes a value.
  static constexpr std::string_view INGREDIENT_DESC = "A crafting ingredient. Bring it to the forge.";
  static constexpr std::string_view SHARP_STONE_DESC = "Sharpens a weapon and restores its edge.";
  static constexpr std::string_view HAMMER_DESC = "Repairs a broken item.";
  static constexpr std::string_view ORB_DESC = "Enchants an item with elemental power.";
  static constexpr std::string_view UPGRADE_WEAP = "Raises the level of a weapon.";
  // ARM means a piece of armour, as the text shows, and WEAP in the key above means a weapon.
  static constexpr std::string_view UPGRADE_ARM = "Raises the level of a piece of armour.";
  static constexpr std::string_view SCROLL_DESC = "Read it to learn a new recipe.";
  // This sentence promises a game rule, that known spells are not offered. It stays true only
  // while the choice of offered spells follows that rule.
  static constexpr std::string_view TOME_DESC = "It offers only spells you do not know yet.";
  static constexpr std::string_view CHEST_DESC = "Open it to find the treasures inside.";
  // The amount goes in the middle of the sentence: 15 gives "Restores 15 hunger." The unit is
  // already in the text, so the value must be the number alone.
  static constexpr std::string_view FOOD_DESC = "Restores {0} hunger.";
  static constexpr std::string_view THROWABLE_DESC = "Throw it at an enemy during battle.";
  static constexpr std::string_view POTION_DESC = "Drink it during battle.";
  static constexpr std::string_view QUIT_BATTLE = "Are you sure you want to leave the battle?";
  static constexpr std::string_view FRIEND_ADD = "Add Friend";
  // A short label for a request that is still pending. FRIEND_REQUEST_SENT is the longer message,
  // "Friend request sent!", for the moment of sending.
  static constexpr std::string_view FRIEND_REQUESTING = "Request Sent";
  // The key names the event, but the label names the resulting relation: an accepted request reads
  // simply "Friend".
  static constexpr std::string_view FRIEND_ACCEPTED = "Friend";
  static constexpr std::string_view FRIEND_GAME_INVITE = "Invite to Game";
  // A label for the action. DELETE_FRIEND, with the words the other way round, is the question
  // that asks the player to confirm, so using one for the other puts a question on a button or a
  // label in a dialog.
  static constexpr std::string_view FRIEND_DELETE = "Remove Friend";
  static constexpr std::string_view STATUS_AWAY = "Away";
  static constexpr std::string_view STATUS_ONLINE = "Online";
  static constexpr std::string_view STATUS_IN_GAME = "In Game";
  // The progress words from here to ENTERING_LOBBY have no closing dots. A screen that wants
  // "Loading..." must add them itself, while GAME_SEARCHING and PREPARE_ARENA already include
  // theirs and would end up with too many.
  static constexpr std::string_view LOADING = "Loading";
  static constexpr std::string_view CONNECTING = "Connecting";
  static constexpr std::string_view TRYING_TO_RECONNECT = "Trying to reconnect";
  static constexpr std::string_view AUTHENTICATING = "Authenticating";
  static constexpr std::string_view BUYING = "Buying";
  static constexpr std::string_view SELLING = "Selling";
  static constexpr std::string_view ENTERING_LOBBY = "Entering lobby";
  static constexpr std::string_view TAP_PLAY = "Tap to Play";
  static constexpr std::string_view TAP_START = "Tap to Start";
  // The bare word, without dots; GAME_SEARCHING is the full line "Searching for a game..." with
  // them.
  static constexpr std::string_view SEARCHING = "Searching";
  static constexpr std::string_view PRICE = "Price";
  static constexpr std::string_view COST = "Cost";
  static constexpr std::string_view GOLD = "Gold";
  static constexpr std::string_view BONUS = "Bonus";
  static constexpr std::string_view OK = "OK";
  static constexpr std::string_view QUIT = "Quit";
  static constexpr std::string_view JOIN = "Join";
  static constexpr std::string_view YES = "Yes";
  static constexpr std::string_view NO = "No";
  static constexpr std::string_view CANCEL = "Cancel";
  static constexpr std::string_view LATER = "Later";
  static constexpr std::string_view NEVER = "Never";
  static constexpr std::string_view LEVEL = "Level";
  static constexpr std::string_view EXPERIENCE = "Experience";
  // EXP, HP, MP and SP have a text equal to their key, next to a spelled-out entry for each. The
  // duplication is useful: a translation may need other letters for the short form than for the
  // long one.
  static constexpr std::string_view EXP = "EXP";
  static constexpr std::string_view HEALTH = "Health";
  static constexpr std::string_view HP = "HP";
  static constexpr std::string_view MANA = "Mana";
  static constexpr std::string_view MP = "MP";
  static constexpr std::string_view STAMINA = "Stamina";
  static constexpr std::string_view SP = "SP";
  static constexpr std::string_view HEALTH_REG = "Health Regen";
  static constexpr std::string_view MANA_REG = "Mana Regen";
  static constexpr std::string_view STAMINA_REG = "Stamina Regen";
  static constexpr std::string_view ATTACK = "Attack";
  static constexpr std::string_view MAGIC_ATTACK = "Magic Attack";
  static constexpr std::string_view ARMOUR = "Armour";
  static constexpr std::string_view MAGIC_ARMOUR = "Magic Armour";
  // The key is spelled this way in the row of Entries() as well, while the player sees "Strength".
  // The row's literal is the name the entry is known by, so changing its letters would make a
  // different key, even though the displayed word stayed the same.
  static constexpr std::string_view STRENGHT = "Strength";
  static constexpr std::string_view AGILITY = "Agility";
  static constexpr std::string_view INTELLECT = "Intellect";
  // The name of the statistic. CRITICALx2 has the same English text but is a separate entry, so
  // the two can be worded differently without touching each other.
  static constexpr std::string_view CRITICAL = "Critical";
  static constexpr std::string_view STUN = "Stun";
  static constexpr std::string_view EVASION = "Evasion";
  // Three close forms exist: MISS, and further down MISSED and EVADED. The wording separates a
  // blow that missed from one that was evaded, so they are not interchangeable.
  static constexpr std::string_view MISS = "Miss";
  static constexpr std::string_view SPLASH = "Splash";
  static constexpr std::string_view BLEEDING = "Bleeding";
  static constexpr std::string_view CRITICAL_BONUS = "Critical Damage";
  // Keys here use both ARMOR and ARMOUR, while the displayed words are consistently "Armour". A
  // key typed from the displayed spelling, ARMOUR_PEN, would not exist.
  static constexpr std::string_view ARMOR_PEN = "Armour Penetration";
  static constexpr std::string_view MAGIC_PEN = "Magic Penetration";
  static constexpr std::string_view DESTABILIZATION = "Destabilization";
  static constexpr std::string_view BLOCK_CHANCE = "Block Chance";
  static constexpr std::string_view COUNTERATTACK_CHANCE = "Counterattack Chance";
  static constexpr std::string_view RESIST_SPELL = "Spell Resistance";
  static constexpr std::string_view RESIST_EFFECT = "Effect Resistance";
  // The key says bounce but the player reads "Deflection". The separate key BOUNCE is the one that
  // reads "Bounce".
  static constexpr std::string_view MISSILE_BOUNCE = "Missile Deflection";
  static constexpr std::string_view DMG_RETURN = "Damage Return";
  static constexpr std::string_view MAGIC_DMG_RETURN = "Magic Damage Return";
  // The four reduction texts follow two patterns: the damage pair names what is taken less of, and
  // the cost pair below names the resource that is spent more slowly. DMG in a key is written out
  // as "Damage" in the text.
  static constexpr std::string_view DMG_REDUCTION = "Damage Reduction";
  static constexpr std::string_view MAGIC_DMG_REDUCTION = "Magic Damage Reduction";
  static constexpr std::string_view MANA_BURN = "Mana Burn";
  static constexpr std::string_view LIFE_STEAL = "Life Steal";
  // SP is written out as "Stamina" and, in the next constant, MP as "Mana". The steal, burn and
  // recover texts further down keep the short letters instead, so the two groups show different
  // forms of the same resources.
  static constexpr std::string_view SP_COST_REDUCTION = "Stamina Cost Reduction";
  static constexpr std::string_view MP_COST_REDUCTION = "Mana Cost Reduction";
  static constexpr std::string_view EVADED = "Evaded";
  static constexpr std::string_view MISSED = "Missed";
  static constexpr std::string_view COUNTER_ATTACKED = "Counterattack";
  static constexpr std::string_view BURN = "Burn";
  static constexpr std::string_view WILD_BURN = "Wild Burn";
  static constexpr std::string_view DARK_BURN = "Dark Burn";
  static constexpr std::string_view POISON = "Poison";
  static constexpr std::string_view REGEN = "Regen";
  static constexpr std::string_view POWER = "Power";
  static constexpr std::string_view BERSERK = "Berserk";
  static constexpr std::string_view WEAKEN = "Weaken";
  // As with STRENGHT, key and text are spelled differently, and the row in Entries() repeats the
  // key's spelling exactly. Anything that asks for the entry by name has to use these same
  // letters.
  static constexpr std::string_view CONFUSTION = "Confusion";
  static constexpr std::string_view FROZEN = "Frozen";
  static constexpr std::string_view IMMUNE = "Immune";
  // The x2 and x3 in the keys do not appear in the texts: the first reads "Critical", just like
  // CRITICAL, and only the x3 one gets a distinct wording, "Super Critical".
  static constexpr std::string_view CRITICALx2 = "Critical";
  static constexpr std::string_view CRITICALx3 = "Super Critical";
  static constexpr std::string_view BLOCK = "Block";
  static constexpr std::string_view PROTECT = "Protect";
  static constexpr std::string_view RESIST = "Resist";
  static constexpr std::string_view NO_ROOM = "No Room";
  static constexpr std::string_view ZZZ = "Zzz...";
  static constexpr std::string_view BOUNCE = "Bounce";
  static constexpr std::string_view BROKEN = "Broken";
  // The confirmation question that goes with the label FRIEND_DELETE. It has no placeholder, so
  // the friend's name can only be shown beside it.
  static constexpr std::string_view DELETE_FRIEND = "Remove this friend?";
  static constexpr std::string_view DELETE_CHARACTER = "Delete this character? This cannot be undone.";
  static constexpr std::string_view DELETE = "Delete";
  static constexpr std::string_view BUY = "Buy";
  static constexpr std::string_view EQUIP = "Equip";
  static constexpr std::string_view EQUIPPED = "Equipped";
  static constexpr std::string_view UNEQUIP = "Unequip";
  static constexpr std::string_view READ = "Read";
  static constexpr std::string_view USE = "Use";
  static constexpr std::string_view SELL = "Sell";
  static constexpr std::string_view LEARN = "Learn";
  static constexpr std::string_view UNLEARN = "Unlearn";
  static constexpr std::string_view OPEN = "Open";
  static constexpr std::string_view EAT = "Eat";
  static constexpr std::string_view DISCARD = "Discard";
  static constexpr std::string_view GRAB = "Grab";
  // The lower-case letters matter, because C++ names and string_view comparisons are
  // case-sensitive: "GRAB_ALL" does not equal "GRAB_All". The row uses the same mixed case.
  static constexpr std::string_view GRAB_All = "Grab All";
  static constexpr std::string_view THROW = "Throw";
  static constexpr std::string_view EQUIP_BATTLE = "Equip for Battle";
  // The text says "Remove from Battle" and so does not mirror the key, unlike UNEQUIP, which reads
  // "Unequip". It is the counterpart of EQUIP_BATTLE just above.
  static constexpr std::string_view UNEQUIP_BATTLE = "Remove from Battle";
  static constexpr std::string_view BATTLE = "Battle";
  static constexpr std::string_view LOCKED = "Locked";
  static constexpr std::string_view UNLOCK = "Unlock";
  static constexpr std::string_view GET_GEM = "Get Gems!";
  static constexpr std::string_view SELL_ALL = "Sell All";
  static constexpr std::string_view ITEM_CREATED = "Item created!";
  static constexpr std::string_view ITEM_PURCHASED = "Item purchased!";
  static constexpr std::string_view ITEM_UPGRADED = "Item upgraded!";
  static constexpr std::string_view ITEM_ENCHANTED = "Item enchanted!";
  static constexpr std::string_view GEM_PURCHASE = "Choose a gem pack";
  static constexpr std::string_view INVENTORY_FULL = "Your inventory is full.";
  // Says that the item itself cannot be equipped. FAILED_TO_EQUIP below says only that the attempt
  // failed, so choosing between them tells the player whether trying again makes sense.
  static constexpr std::string_view EQUIP_FAILED = "This item cannot be equipped.";
  static constexpr std::string_view ITEM_ID_NOT_FOUND = "Item not found.";
  static constexpr std::string_view USER_NOT_FOUND = "User not found.";
  static constexpr std::string_view SERVER_AUTHENTICATION_ERROR = "Could not authenticate with the server.";
  static constexpr std::string_view FAILED_TO_EQUIP = "Failed to equip the item.";
  static constexpr std::string_view FAILED_TO_UNEQUIP = "Failed to unequip the item.";
  // The colour tags are ordinary characters of the string and need a text display that interprets
  // them; elsewhere they would be printed literally. They also count towards the length, so
  // measuring the string does not give the visible width. A rewording has to keep the opening and
  // closing tag around the coloured word.
  static constexpr std::string_view FAILED_BUY_NOT_ENOUGH_GOLD = "Not enough <color=yellow>Gold</color>!";
  // Tagged like the gold message, but in purple. Each message names its own currency, so there is
  // no placeholder through which one text could serve both.
  static constexpr std::string_view FAILED_BUY_NOT_ENOUGH_GEMS = "Not enough <color=purple>Gem</color>!";
  static constexpr std::string_view FAILED_PURCHASE = "The purchase failed.";
  static constexpr std::string_view FAILED_LEARN_SPELL = "Could not learn the spell.";
  static constexpr std::string_view FAILED_UNLEARN_SPELL = "Could not unlearn the spell.";
  static constexpr std::string_view ERROR = "Error";
  static constexpr std::string_view FRIEND_REQUEST_NEW = "New friend request!";
  static constexpr std::string_view FRIEND_ADDED = "Friend added!";
  static constexpr std::string_view FRIEND_REQUEST_SENT = "Friend request sent!";
  // A separate entry from ERROR_PLAYER_NOT_FOUND with identical wording; editing one leaves the
  // other as it was.
  static constexpr std::string_view PLAYER_NOT_FOUND = "Player not found.";
  // Ends with a colon and has no {0}, so the sender's name must be added after it, together with
  // the separating space.
  static constexpr std::string_view FRIEND_REQUEST_FROM = "Friend request from:";
  // Takes no name in spite of its key. A greeting that includes the user is ACCOUNT_CREATED, which
  // does have a placeholder.
  static constexpr std::string_view WELCOME_USER = "Welcome!";
  static constexpr std::string_view FRIEND_ENTERED = "A friend is now online.";
  // The name opens the sentence, so filling in Player1 gives "Player1 joined the chat." An empty
  // name would leave the line starting with a space.
  static constexpr std::string_view JOINED_CHAT = "{0} joined the chat.";
  static constexpr std::string_view LEFT_CHAT = "{0} left the chat.";
  // Being removed and leaving by choice, the next constant, are told apart, so the caller must
  // know which of the two happened before picking a text.
  static constexpr std::string_view GAME_LOBBY_KICK = "You were removed from the game lobby.";
  static constexpr std::string_view GAME_LOBBY_EXIT = "You left the game lobby.";
  static constexpr std::string_view GAME_INVITE = "You have been invited to a game!";
  static constexpr std::string_view GAME_USER_CANCEL_GAME = "A player cancelled the game.";
  // The anonymous form. USER_LEFT_GAME below says the same with a name in {0}, so it is the one to
  // use when the name is known, and this one needs no formatting.
  static constexpr std::string_view GAME_USER_EXIT = "A player left the game.";
  static constexpr std::string_view GAME_HOST_EXIT = "The host left the game.";
  static constexpr std::string_view GAME_FULL = "This game is full.";
  static constexpr std::string_view GAME_SEARCHING = "Searching for a game...";
  static constexpr std::string_view GAME_CANNOT_JOIN = "You cannot join this game.";
  static constexpr std::string_view PREPARE_ARENA = "Preparing the arena...";
  static constexpr std::string_view WAITING_FOR_PLAYERS = "Waiting for player(s) to reconnect.";
  static constexpr std::string_view USER_JOINED_GAME = "{0} joined the game.";
  static constexpr std::string_view USER_LEFT_GAME = "{0} left the game.";
  static constexpr std::string_view GAME_STARTS = "The battle begins!";
  // The middle of a sentence, made to stand between two names: Player1, this text and Orcus give
  // "Player1 deals damage to Orcus". With no placeholders, the order of the three parts is fixed
  // by the code that joins them and cannot be changed by editing the text.
  static constexpr std::string_view PLAYER_DEALS_DAMAGE_TO = "deals damage to";
  // A complete sentence addressed to the player, unlike its neighbours: putting a name in front of
  // it, as the other PLAYER_ texts here require, would not read correctly.
  static constexpr std::string_view PLAYER_TURN_BEGINS = "It's your turn!";
  // Like the next constant, a predicate without a subject. The acting character's name and a space
  // have to come first, as in "Player1 takes an action".
  static constexpr std::string_view PLAYER_DOES_ACTION = "takes an action";
  static constexpr std::string_view PLAYER_DOES_CAST = "casts a spell";
  static constexpr std::string_view SEX = "Sex";
  static constexpr std::string_view BEARD = "Beard";
  static constexpr std::string_view EYES = "Eyes";
  static constexpr std::string_view SKIN = "Skin";
  static constexpr std::string_view HAIR = "Hair";
  static constexpr std::string_view HAIR_COLOR = "Hair Colour";
  static constexpr std::string_view WEAPON = "Weapon";
  static constexpr std::string_view WEAPON_TWO_HAND = "Two-Handed Weapon";
  static constexpr std::string_view BOOTS = "Boots";
  static constexpr std::string_view GLOVES = "Gloves";
  static constexpr std::string_view BRACERS = "Bracers";
  static constexpr std::string_view HELMET = "Helmet";
  static constexpr std::string_view PANTS = "Pants";
  static constexpr std::string_view BELT = "Belt";
  static constexpr std::string_view SHIELD = "Shield";
  static constexpr std::string_view NECKLACE = "Necklace";
  static constexpr std::string_view RING = "Ring";
  static constexpr std::string_view BOOK = "Book";
  static constexpr std::string_view SCROLL = "Scroll";
  static constexpr std::string_view POTION = "Potion";
  static constexpr std::string_view FOOD = "Food";
  static constexpr std::string_view CHEST = "Chest";
  static constexpr std::string_view OTHER = "Other";
  static constexpr std::string_view SWORD = "Sword";
  static constexpr std::string_view DAGGER = "Dagger";
  static constexpr std::string_view AXE = "Axe";
  static constexpr std::string_view MACE = "Mace";
  static constexpr std::string_view STAFF = "Staff";
  // The three armour kinds have no underscore in their keys, and the weight comes last, while the
  // text puts it first: ARMORHEAVY reads "Heavy Armour".
  static constexpr std::string_view ARMORHEAVY = "Heavy Armour";
  static constexpr std::string_view ARMORMEDIUM = "Medium Armour";
  static constexpr std::string_view ARMORLIGHT = "Light Armour";
  static constexpr std::string_view CONSUMABLE = "Consumable";
  static constexpr std::string_view NONECONSUMABLE = "Non-consumable";
  static constexpr std::string_view INSTANT = "Instant";
  static constexpr std::string_view CHARGING = "Charging";
  static constexpr std::string_view PASSIVE = "Passive";
  // The two aura keys order their words differently, AURAFRIENDLY but ENEMYAURA, so neither can be
  // derived from the other by swapping one word. The general label is AURA.
  static constexpr std::string_view AURAFRIENDLY = "Friendly Aura";
  static constexpr std::string_view ENEMYAURA = "Enemy Aura";
  static constexpr std::string_view TRUE_DAMAGE = "Deals {0} true damage";
  // The key says normal, the player reads "physical". The three damage texts differ only in that
  // one word, and each takes the amount in {0}: 12 gives "Deals 12 physical damage".
  static constexpr std::string_view NORMAL_DAMAGE = "Deals {0} physical damage";
  static constexpr std::string_view MAGIC_DAMAGE = "Deals {0} magic damage";
  static constexpr std::string_view EARTH = "Earth";
  static constexpr std::string_view STORM = "Storm";
  static constexpr std::string_view FIRE = "Fire";
  static constexpr std::string_view DARK = "Dark";
  // The texts from here to HP_RECOVER have the resource built in and expect only an amount; 8
  // gives "Steals 8 MP". They have no final full stop, so they can serve as lines of a list or as
  // parts of a longer text.
  static constexpr std::string_view MP_STEAL = "Steals {0} MP";
  static constexpr std::string_view SP_STEAL = "Steals {0} SP";
  static constexpr std::string_view HP_STEAL = "Steals {0} HP";
  // An effect with an amount. MANA_BURN, the similar key above, is a plain name without a
  // placeholder.
  static constexpr std::string_view MP_BURN = "Burns {0} MP";
  static constexpr std::string_view SP_BURN = "Burns {0} SP";
  // One placeholder stands for both resources, so the text fits only when the amounts are equal:
  // 15 gives "Recovers 15 MP and SP". Different amounts need MP_RECOVER and SP_RECOVER as two
  // lines.
  static constexpr std::string_view MP_SP_RECOVER = "Recovers {0} MP and SP";
  static constexpr std::string_view MP_RECOVER = "Recovers {0} MP";
  static constexpr std::string_view SP_RECOVER = "Recovers {0} SP";
  static constexpr std::string_view HP_RECOVER = "Recovers {0} HP";
  static constexpr std::string_view TARGET = "Target";
  static constexpr std::string_view SELF = "Self";
  // "Another Ally" carries the exclusion of the user that the key spells out. ANY_ALLY has no such
  // limit in its wording, so replacing one with the other changes what the player is told about
  // valid targets.
  static constexpr std::string_view ANY_ALLY_EXCLUDE_SELF = "Another Ally";
  static constexpr std::string_view ANY_ALLY = "Any Ally";
  static constexpr std::string_view ALL_ALLIES = "All Allies";
  static constexpr std::string_view SINGLE_ENEMY = "Single Enemy";
  static constexpr std::string_view ALL_ENEMIES = "All Enemies";
  // ANY and ALL name no side, in contrast to the ally and enemy texts above. The difference
  // between them is number: "Anyone" suggests one target of free choice, "Everyone" the whole
  // field.
  static constexpr std::string_view ANY = "Anyone";
  static constexpr std::string_view ALL = "Everyone";
  // VICTORY, DEFEAT and DRAW name the outcome of one battle. The plural keys further down,
  // VICTORIES, DEFEATS and DRAWS, are the headings for counts.
  static constexpr std::string_view VICTORY = "Victory";
  static constexpr std::string_view DEFEAT = "Defeat";
  static constexpr std::string_view DRAW = "Draw";
  static constexpr std::string_view LANGUAGE = "Language";
  static constexpr std::string_view ENGLISH = "English";
  // Portuguese, Russian and Spanish are given in their own language, the other foreign languages
  // here by their English names. The accented letter makes this literal depend on the source
  // file's encoding: in UTF-8 it has 9 characters but 10 bytes, and size() of a string_view counts
  // bytes.
  static constexpr std::string_view PORTUGUESE = "Português";
  // Every letter is outside ASCII: 7 letters take 14 bytes in UTF-8. Cutting or padding this text
  // by size() could split a letter, and a compiler reading the file in another encoding would
  // store different bytes.
  static constexpr std::string_view RUSSIAN = "Русский";
  static constexpr std::string_view FRENCH = "French";
  static constexpr std::string_view CHINESE = "Chinese";
  static constexpr std::string_view JAPANESE = "Japanese";
  static constexpr std::string_view KOREAN = "Korean";
  static constexpr std::string_view POLISH = "Polish";
  // The same care applies as for the other two non-ASCII names: 7 letters, 8 bytes in UTF-8.
  static constexpr std::string_view SPANISH = "Español";
  static constexpr std::string_view DEFAULT = "Default";
  static constexpr std::string_view BLOOM = "Bloom";
  static constexpr std::string_view SOUND = "Sound";
  static constexpr std::string_view SOUND_VOLUME = "Sound Volume";
  static constexpr std::string_view MUSIC = "Music";
  static constexpr std::string_view MUSIC_VOLUME = "Music Volume";
  static constexpr std::string_view BLUR = "Blur";
  static constexpr std::string_view BATTERY_LVL = "Battery Level";
  static constexpr std::string_view BLOOD = "Blood";
  static constexpr std::string_view VIBRATION = "Vibration";
  static constexpr std::string_view CUTSCENE_SKIP = "Skippable Cutscenes";
  static constexpr std::string_view NEW_INGREDIENT = "New Ingredient!";
  static constexpr std::string_view SCORE = "Score";
  static constexpr std::string_view VICTORIES = "Victories";
  static constexpr std::string_view DEFEATS = "Defeats";
  static constexpr std::string_view DRAWS = "Draws";
  static constexpr std::string_view RANK = "Rank";
  static constexpr std::string_view PLAYER_NAME = "Player name";
  // Modes and types are two separate groups. Both contain a "Co-op" entry and both mention ranked
  // play, so the prefix, not the text, tells which group a label belongs to.
  static constexpr std::string_view GAME_MODE_STORY = "Story";
  static constexpr std::string_view GAME_MODE_SOLO = "Solo";
  static constexpr std::string_view GAME_MODE_SOLO_RANKED = "Solo Ranked";
  static constexpr std::string_view GAME_MODE_TEAMS = "Teams";
  static constexpr std::string_view GAME_MODE_COOP = "Co-op";
  static constexpr std::string_view GAME_TYPE_NORMAL = "Normal";
  static constexpr std::string_view GAME_TYPE_COOP = "Co-op";
  static constexpr std::string_view GAME_TYPE_RANKED = "Ranked";
  static constexpr std::string_view PLAYERS_1V1 = "1 vs 1";
  static constexpr std::string_view PLAYERS_2V2 = "2 vs 2";
  static constexpr std::string_view PLAYERS_3V3 = "3 vs 3";
  // Arenas 0 to 6 stand here, and 7 to 10 come much later, after the additional bosses. The number
  // is part of the key only and says nothing about the position in the list: the row after
  // NAME_ARENA_6 is NAME_ARENA_ONLINE, not NAME_ARENA_7.
  static constexpr std::string_view NAME_ARENA_0 = "Training Grounds";
  static constexpr std::string_view NAME_ARENA_1 = "Whispering Woods";
  static constexpr std::string_view NAME_ARENA_2 = "Bonefield Crypt";
  static constexpr std::string_view NAME_ARENA_3 = "Stonehollow Caves";
  static constexpr std::string_view NAME_ARENA_4 = "Frostpeak Pass";
  static constexpr std::string_view NAME_ARENA_5 = "Sunscar Desert";
  static constexpr std::string_view NAME_ARENA_6 = "Ember Volcano";
  // Not numbered like the other arenas, so code that forms a key from an arena number cannot reach
  // it and must name it directly.
  static constexpr std::string_view NAME_ARENA_ONLINE = "Online Arena";
  static constexpr std::string_view NAME_TRAINER = "Master Dorran";
  static constexpr std::string_view NAME_OLD_MAGE = "Old Ithel";
  static constexpr std::string_view NAME_BLACKSMITH = "Brannoc the Smith";
  static constexpr std::string_view NAME_VARRIN = "Varrin";
  // The four pronouns are in lower case for use inside a sentence; one placed at the start has to
  // be capitalised by the caller. HE and SHE are the subject forms, HIM and HER the object forms.
  static constexpr std::string_view HE = "he";
  static constexpr std::string_view SHE = "she";
  static constexpr std::string_view HIM = "him";
  static constexpr std::string_view HER = "her";
  static constexpr std::string_view NAME_CURRENT_CLASS = "Class";
  // Bosses are split like the arenas, with 0 to 6 here and 7 to 12 after CAMERA_MOTION. Inserting
  // or moving rows does not renumber anyone, because the number is written into each key.
  static constexpr std::string_view NAME_BOSS_0 = "The Lost Knight";
  static constexpr std::string_view NAME_BOSS_1 = "Criximus";
  static constexpr std::string_view NAME_BOSS_2 = "Kacacus";
  static constexpr std::string_view NAME_BOSS_3 = "Stonues";
  static constexpr std::string_view NAME_BOSS_4 = "The Lich";
  static constexpr std::string_view NAME_BOSS_5 = "The Dark Angel";
  static constexpr std::string_view NAME_BOSS_6 = "Saturnus";
  // This text and the next two explain what each attribute improves. They are fixed prose, so a
  // change to the effect of strength, agility or intellect has to be written in here as well.
  static constexpr std::string_view DESCRIPTION_STR = "Strength raises your attack damage and health.";
  static constexpr std::string_view DESCRIPTION_AGI = "Agility raises your critical and evasion chances.";
  static constexpr std::string_view DESCRIPTION_INT = "Intellect raises your magic power and mana.";
  // Takes two values, and their order matters: {0} is the amount and {1} goes into the brackets.
  // 12 and Fire give "Deals 12 damage (Fire)." Supplying only one would leave the second place
  // without a value.
  static constexpr std::string_view DESCRIPTION_DEALS_DMG = "Deals {0} damage ({1}).";
  // The general form of the recover texts, with the resource passed in as {1}: 20 and HP give
  // "Recovers 20 HP." Unlike HP_RECOVER it ends with a full stop. Because the marks are numbered,
  // a reworded text may use them in another order without a change to the caller's arguments.
  static constexpr std::string_view DESCRIPTION_RECOVER = "Recovers {0} {1}.";
  static constexpr std::string_view DESCRIPTION_FEEDBACK = "Enjoying the game? Please take a moment to rate it. Your feedback helps us a lot!";
  static constexpr std::string_view MEDAL_STORY = "Story Medal";
  static constexpr std::string_view MEDAL_SOLO = "Solo Medal";
  // Singular, whereas the mode key is GAME_MODE_TEAMS. The story, solo and co-op medals share
  // their ending with a mode key, but this one does not, so a medal key cannot be formed from a
  // mode key by replacing the prefix.
  static constexpr std::string_view MEDAL_TEAM = "Team Medal";
  static constexpr std::string_view MEDAL_COOP = "Co-op Medal";
  static constexpr std::string_view MEDAL_SURVIVAL = "Survival Medal";
  static constexpr std::string_view LIBRARY = "Library";
  static constexpr std::string_view FORGE = "Forge";
  static constexpr std::string_view CAMERA_MOTION = "Camera Motion";
  // Continues the numbering that stopped at NAME_BOSS_6. A loop over boss names has to go by key,
  // since the rows in between hold descriptions, medals and other labels.
  static constexpr std::string_view NAME_BOSS_7 = "The Giant Rat";
  static constexpr std::string_view NAME_BOSS_8 = "The Giant Blob";
  static constexpr std::string_view NAME_BOSS_9 = "The Skeleton King";
  static constexpr std::string_view NAME_BOSS_10 = "Ricus";
  static constexpr std::string_view NAME_BOSS_11 = "Orcus";
  static constexpr std::string_view NAME_BOSS_12 = "Crixus";
  // Picks up after NAME_ARENA_6, so the arena numbers run from 0 to 10 without a gap, although the
  // constants are in two places.
  static constexpr std::string_view NAME_ARENA_7 = "Shadow Marsh";
  static constexpr std::string_view NAME_ARENA_8 = "Sky Citadel";
  static constexpr std::string_view NAME_ARENA_9 = "Forgotten Temple";
  static constexpr std::string_view NAME_ARENA_10 = "Abyssal Throne";
  // Only the number is filled in, so day 3 reads "Day 3".
  static constexpr std::string_view DAY = "Day {0}";
  static constexpr std::string_view CONTINUE = "Continue";
  static constexpr std::string_view NEW_GAME = "New Game";
  // Warns about losing progress, so it belongs before the reset, at a point where the player can
  // still refuse. NEW_GAME is the label alone.
  static constexpr std::string_view NEW_GAME_CONFIRM = "Start a new game? Your current progress will be lost.";
  static constexpr std::string_view SLEEP = "Sleep";
  static constexpr std::string_view SLEEP_DESCRIPTION = "Rest for a while to recover your health, stamina and mana.";
  static constexpr std::string_view FAILED_TO_RUN = "Failed to escape!";
  static constexpr std::string_view IDENTIFICATION_LENS = "Identification Lens";
  // The description of a potion whose effect is still hidden, in place of an ordinary one such as
  // POTION_DESC. Showing it for an identified potion would tell the player to identify it again.
  static constexpr std::string_view UNKNOWN_POTION = "An unknown potion. Identify it to learn what it does.";
  static constexpr std::string_view UNIDENTIFIED = "Unidentified";
  static constexpr std::string_view UPGRADE_DESC = "Upgrading raises the item's level and improves its stats.";
  static constexpr std::string_view UPGRADE = "Upgrade";
  // The last constant, and also the last row in Entries(), since both lists run in the same order.
  // Keeping that order when adding a text makes it possible to compare the lists side by side and
  // spot a missing row.
  static constexpr std::string_view PERMANENT = "Permanent";

  // (name, English text) of every constant, names spelled as the string table has them.
  static std::span<const std::pair<std::string_view, std::string_view>> Entries() {
    // The array must be static: the returned span only points at it, and an ordinary local array
    // would be gone when the method returns. Being constexpr, it is built at compile time, so
    // there is no first-call setup. The size is left to the compiler, 436 rows for the 436
    // constants above. Names are typed by hand, and nothing checks that a name matches its
    // constant or is unique, so a row that pairs a key with another constant's text compiles
    // without complaint.
    static constexpr std::pair<std::string_view, std::string_view> entries[] = {
        {"NULL", NULL_},
        {"ERROR_PASSWORD_TOO_LONG", ERROR_PASSWORD_TOO_LONG},
        {"ERROR_PASSWORD_TOO_SHORT", ERROR_PASSWORD_TOO_SHORT},
        {"ERROR_USERNAME_TOO_LONG", ERROR_USERNAME_TOO_LONG},
        {"ERROR_USERNAME_TOO_SHORT", ERROR_USERNAME_TOO_SHORT},
        {"ERROR_USERNAME_NOT_VALID", ERROR_USERNAME_NOT_VALID},
        {"ERROR_USERNAME_ALREADY_EXISTS", ERROR_USERNAME_ALREADY_EXISTS},
        {"ERROR_EMAIL_FORMAT", ERROR_EMAIL_FORMAT},
        {"ERROR_EMAIL_ALREADY_EXISTS", ERROR_EMAIL_ALREADY_EXISTS},
        {"ERROR_EMAIL_NO_MATCH", ERROR_EMAIL_NO_MATCH},
        {"ERROR_PASSWORDS_NO_MATCH", ERROR_PASSWORDS_NO_MATCH},
        {"ERROR_CHARACTER_EXISTS", ERROR_CHARACTER_EXISTS},
        {"ERROR_CHARACTER_EMPTY", ERROR_CHARACTER_EMPTY},
        {"ERROR_CONNECTION_LOST", ERROR_CONNECTION_LOST},
        {"ERROR_GENERIC", ERROR_GENERIC},
        {"ERROR_PLAYER_NOT_FOUND", ERROR_PLAYER_NOT_FOUND},
        {"ERROR_CHARACTER_NAME_SHORT", ERROR_CHARACTER_NAME_SHORT},
        {"ERROR_PROFANITY_CHECK", ERROR_PROFANITY_CHECK},
        {"ERROR_PURCHASE_TOO_LONG", ERROR_PURCHASE_TOO_LONG},
        {"USERNAME", USERNAME},
        {"EMAIL", EMAIL},
        {"CONFIRM_EMAIL", CONFIRM_EMAIL},
        {"PASSWORD", PASSWORD},
        {"CONFIRM_PASSWORD", CONFIRM_PASSWORD},
        {"TERMS_CONDITIONS", TERMS_CONDITIONS},
        {"ACCEPT_TERMS_CONDITIONS", ACCEPT_TERMS_CONDITIONS},
        {"REGISTER", REGISTER},
        {"REGISTER_ACCOUNT", REGISTER_ACCOUNT},
        {"LOGIN", LOGIN},
        {"SIGN_UP", SIGN_UP},
        {"LOGIN_AS", LOGIN_AS},
        {"REPLAY", REPLAY},
        {"ROAM", ROAM},
        {"SHOP", SHOP},
        {"STACKS", STACKS},
        {"PER_TURN", PER_TURN},
        {"SPELLS", SPELLS},
        {"WORLD_ARENA", WORLD_ARENA},
        {"SURVIVAL_ARENA", SURVIVAL_ARENA},
        {"ADVENTURE", ADVENTURE},
        {"ONLINE_ARENA", ONLINE_ARENA},
        {"ENDLESS_ARENA", ENDLESS_ARENA},
        {"BUG_REPORT", BUG_REPORT},
        {"CREDITS", CREDITS},
        {"CONTACT_US", CONTACT_US},
        {"DAILY_CHEST", DAILY_CHEST},
        {"CHARACTER", CHARACTER},
        {"CUSTOM", CUSTOM},
        {"LADDER", LADDER},
        {"CREATE", CREATE},
        {"RANDOM", RANDOM},
        {"PRIVATE", PRIVATE},
        {"GAME_NAME", GAME_NAME},
        {"GAME", GAME},
        {"NO_GAMES_AVAILABLE", NO_GAMES_AVAILABLE},
        {"FIND_GAME", FIND_GAME},
        {"GENERAL", GENERAL},
        {"STATS", STATS},
        {"MISC", MISC},
        {"OPTION", OPTION},
        {"QUICK_PLAY", QUICK_PLAY},
        {"NAME", NAME},
        {"VARRIN", VARRIN},
        {"CREATOR", CREATOR},
        {"SPECIAL_THANKS", SPECIAL_THANKS},
        {"MUSIC_AND_SOUND", MUSIC_AND_SOUND},
        {"VISIT_US", VISIT_US},
        {"TOO_MANY_LOGINS", TOO_MANY_LOGINS},
        {"ERROR_NOT_ENOUGH_ARGS", ERROR_NOT_ENOUGH_ARGS},
        {"ERROR_ALREADY_LOGGED_IN", ERROR_ALREADY_LOGGED_IN},
        {"AUTH_ERROR", AUTH_ERROR},
        {"SERVER_TIMEOUT", SERVER_TIMEOUT},
        {"SERVER_ERROR", SERVER_ERROR},
        {"QUIT_GAME", QUIT_GAME},
        {"ERROR_GAME_VERSION", ERROR_GAME_VERSION},
        {"ACCOUNT_CREATED", ACCOUNT_CREATED},
        {"ACCOUNT_REGISTERED", ACCOUNT_REGISTERED},
        {"DEVICE_ALREADY_CLAIMED", DEVICE_ALREADY_CLAIMED},
        {"ANOTHER_DEVICE_REGISTERED", ANOTHER_DEVICE_REGISTERED},
        {"REGISTER_PROMPT", REGISTER_PROMPT},
        {"UNLOCK_REWARD", UNLOCK_REWARD},
        {"CRAFT_BOOST_REWARD", CRAFT_BOOST_REWARD},
        {"SERVER_UNREACHABLE", SERVER_UNREACHABLE},
        {"PROMPT_REPLAY", PROMPT_REPLAY},
        {"SERVER_UPCOMING_UPDATE", SERVER_UPCOMING_UPDATE},
        {"ITEMS_ALREADY_IN_CHEST", ITEMS_ALREADY_IN_CHEST},
        {"COOLDOWN_SENTENCE", COOLDOWN_SENTENCE},
        {"LASTS_SENTENCE", LASTS_SENTENCE},
        {"PERCENT_SENTENCE", PERCENT_SENTENCE},
        {"NO_COOLDOWN", NO_COOLDOWN},
        {"AURA", AURA},
        {"ACTIVATION", ACTIVATION},
        {"INGREDIENT_DESC", INGREDIENT_DESC},
        {"SHARP_STONE_DESC", SHARP_STONE_DESC},
        {"HAMMER_DESC", HAMMER_DESC},
        {"ORB_DESC", ORB_DESC},
        {"UPGRADE_WEAP", UPGRADE_WEAP},
        {"UPGRADE_ARM", UPGRADE_ARM},
        {"SCROLL_DESC", SCROLL_DESC},
        {"TOME_DESC", TOME_DESC},
        {"CHEST_DESC", CHEST_DESC},
        {"FOOD_DESC", FOOD_DESC},
        {"THROWABLE_DESC", THROWABLE_DESC},
        {"POTION_DESC", POTION_DESC},
        {"QUIT_BATTLE", QUIT_BATTLE},
        {"FRIEND_ADD", FRIEND_ADD},
        {"FRIEND_REQUESTING", FRIEND_REQUESTING},
        {"FRIEND_ACCEPTED", FRIEND_ACCEPTED},
        {"FRIEND_GAME_INVITE", FRIEND_GAME_INVITE},
        {"FRIEND_DELETE", FRIEND_DELETE},
        {"STATUS_AWAY", STATUS_AWAY},
        {"STATUS_ONLINE", STATUS_ONLINE},
        {"STATUS_IN_GAME", STATUS_IN_GAME},
        {"LOADING", LOADING},
        {"CONNECTING", CONNECTING},
        {"TRYING_TO_RECONNECT", TRYING_TO_RECONNECT},
        {"AUTHENTICATING", AUTHENTICATING},
        {"BUYING", BUYING},
        {"SELLING", SELLING},
        {"ENTERING_LOBBY", ENTERING_LOBBY},
        {"TAP_PLAY", TAP_PLAY},
        {"TAP_START", TAP_START},
        {"SEARCHING", SEARCHING},
        {"PRICE", PRICE},
        {"COST", COST},
        {"GOLD", GOLD},
        {"BONUS", BONUS},
        {"OK", OK},
        {"QUIT", QUIT},
        {"JOIN", JOIN},
        {"YES", YES},
        {"NO", NO},
        {"CANCEL", CANCEL},
        {"LATER", LATER},
        {"NEVER", NEVER},
        {"LEVEL", LEVEL},
        {"EXPERIENCE", EXPERIENCE},
        {"EXP", EXP},
        {"HEALTH", HEALTH},
        {"HP", HP},
        {"MANA", MANA},
        {"MP", MP},
        {"STAMINA", STAMINA},
        {"SP", SP},
        {"HEALTH_REG", HEALTH_REG},
        {"MANA_REG", MANA_REG},
        {"STAMINA_REG", STAMINA_REG},
        {"ATTACK", ATTACK},
        {"MAGIC_ATTACK", MAGIC_ATTACK},
        {"ARMOUR", ARMOUR},
        {"MAGIC_ARMOUR", MAGIC_ARMOUR},
        {"STRENGHT", STRENGHT},
        {"AGILITY", AGILITY},
        {"INTELLECT", INTELLECT},
        {"CRITICAL", CRITICAL},
        {"STUN", STUN},
        {"EVASION", EVASION},
        {"MISS", MISS},
        {"SPLASH", SPLASH},
        {"BLEEDING", BLEEDING},
        {"CRITICAL_BONUS", CRITICAL_BONUS},
        {"ARMOR_PEN", ARMOR_PEN},
        {"MAGIC_PEN", MAGIC_PEN},
        {"DESTABILIZATION", DESTABILIZATION},
        {"BLOCK_CHANCE", BLOCK_CHANCE},
        {"COUNTERATTACK_CHANCE", COUNTERATTACK_CHANCE},
        {"RESIST_SPELL", RESIST_SPELL},
        {"RESIST_EFFECT", RESIST_EFFECT},
        {"MISSILE_BOUNCE", MISSILE_BOUNCE},
        {"DMG_RETURN", DMG_RETURN},
        {"MAGIC_DMG_RETURN", MAGIC_DMG_RETURN},
        {"DMG_REDUCTION", DMG_REDUCTION},
        {"MAGIC_DMG_REDUCTION", MAGIC_DMG_REDUCTION},
        {"MANA_BURN", MANA_BURN},
        {"LIFE_STEAL", LIFE_STEAL},
        {"SP_COST_REDUCTION", SP_COST_REDUCTION},
        {"MP_COST_REDUCTION", MP_COST_REDUCTION},
        {"EVADED", EVADED},
        {"MISSED", MISSED},
        {"COUNTER_ATTACKED", COUNTER_ATTACKED},
        {"BURN", BURN},
        {"WILD_BURN", WILD_BURN},
        {"DARK_BURN", DARK_BURN},
        {"POISON", POISON},
        {"REGEN", REGEN},
        {"POWER", POWER},
        {"BERSERK", BERSERK},
        {"WEAKEN", WEAKEN},
        {"CONFUSTION", CONFUSTION},
        {"FROZEN", FROZEN},
        {"IMMUNE", IMMUNE},
        {"CRITICALx2", CRITICALx2},
        {"CRITICALx3", CRITICALx3},
        {"BLOCK", BLOCK},
        {"PROTECT", PROTECT},
        {"RESIST", RESIST},
        {"NO_ROOM", NO_ROOM},
        {"ZZZ", ZZZ},
        {"BOUNCE", BOUNCE},
        {"BROKEN", BROKEN},
        {"DELETE_FRIEND", DELETE_FRIEND},
        {"DELETE_CHARACTER", DELETE_CHARACTER},
        {"DELETE", DELETE},
        {"BUY", BUY},
        {"EQUIP", EQUIP},
        {"EQUIPPED", EQUIPPED},
        {"UNEQUIP", UNEQUIP},
        {"READ", READ},
        {"USE", USE},
        {"SELL", SELL},
        {"LEARN", LEARN},
        {"UNLEARN", UNLEARN},
        {"OPEN", OPEN},
        {"EAT", EAT},
        {"DISCARD", DISCARD},
        {"GRAB", GRAB},
        {"GRAB_All", GRAB_All},
        {"THROW", THROW},
        {"EQUIP_BATTLE", EQUIP_BATTLE},
        {"UNEQUIP_BATTLE", UNEQUIP_BATTLE},
        {"BATTLE", BATTLE},
        {"LOCKED", LOCKED},
        {"UNLOCK", UNLOCK},
        {"GET_GEM", GET_GEM},
        {"SELL_ALL", SELL_ALL},
        {"ITEM_CREATED", ITEM_CREATED},
        {"ITEM_PURCHASED", ITEM_PURCHASED},
        {"ITEM_UPGRADED", ITEM_UPGRADED},
        {"ITEM_ENCHANTED", ITEM_ENCHANTED},
        {"GEM_PURCHASE", GEM_PURCHASE},
        {"INVENTORY_FULL", INVENTORY_FULL},
        {"EQUIP_FAILED", EQUIP_FAILED},
        {"ITEM_ID_NOT_FOUND", ITEM_ID_NOT_FOUND},
        {"USER_NOT_FOUND", USER_NOT_FOUND},
        {"SERVER_AUTHENTICATION_ERROR", SERVER_AUTHENTICATION_ERROR},
        {"FAILED_TO_EQUIP", FAILED_TO_EQUIP},
        {"FAILED_TO_UNEQUIP", FAILED_TO_UNEQUIP},
        {"FAILED_BUY_NOT_ENOUGH_GOLD", FAILED_BUY_NOT_ENOUGH_GOLD},
        {"FAILED_BUY_NOT_ENOUGH_GEMS", FAILED_BUY_NOT_ENOUGH_GEMS},
        {"FAILED_PURCHASE", FAILED_PURCHASE},
        {"FAILED_LEARN_SPELL", FAILED_LEARN_SPELL},
        {"FAILED_UNLEARN_SPELL", FAILED_UNLEARN_SPELL},
        {"ERROR", ERROR},
        {"FRIEND_REQUEST_NEW", FRIEND_REQUEST_NEW},
        {"FRIEND_ADDED", FRIEND_ADDED},
        {"FRIEND_REQUEST_SENT", FRIEND_REQUEST_SENT},
        {"PLAYER_NOT_FOUND", PLAYER_NOT_FOUND},
        {"FRIEND_REQUEST_FROM", FRIEND_REQUEST_FROM},
        {"WELCOME_USER", WELCOME_USER},
        {"FRIEND_ENTERED", FRIEND_ENTERED},
        {"JOINED_CHAT", JOINED_CHAT},
        {"LEFT_CHAT", LEFT_CHAT},
        {"GAME_LOBBY_KICK", GAME_LOBBY_KICK},
        {"GAME_LOBBY_EXIT", GAME_LOBBY_EXIT},
        {"GAME_INVITE", GAME_INVITE},
        {"GAME_USER_CANCEL_GAME", GAME_USER_CANCEL_GAME},
        {"GAME_USER_EXIT", GAME_USER_EXIT},
        {"GAME_HOST_EXIT", GAME_HOST_EXIT},
        {"GAME_FULL", GAME_FULL},
        {"GAME_SEARCHING", GAME_SEARCHING},
        {"GAME_CANNOT_JOIN", GAME_CANNOT_JOIN},
        {"PREPARE_ARENA", PREPARE_ARENA},
        {"WAITING_FOR_PLAYERS", WAITING_FOR_PLAYERS},
        {"USER_JOINED_GAME", USER_JOINED_GAME},
        {"USER_LEFT_GAME", USER_LEFT_GAME},
        {"GAME_STARTS", GAME_STARTS},
        {"PLAYER_DEALS_DAMAGE_TO", PLAYER_DEALS_DAMAGE_TO},
        {"PLAYER_TURN_BEGINS", PLAYER_TURN_BEGINS},
        {"PLAYER_DOES_ACTION", PLAYER_DOES_ACTION},
        {"PLAYER_DOES_CAST", PLAYER_DOES_CAST},
        {"SEX", SEX},
        {"BEARD", BEARD},
        {"EYES", EYES},
        {"SKIN", SKIN},
        {"HAIR", HAIR},
        {"HAIR_COLOR", HAIR_COLOR},
        {"WEAPON", WEAPON},
        {"WEAPON_TWO_HAND", WEAPON_TWO_HAND},
        {"BOOTS", BOOTS},
        {"GLOVES", GLOVES},
        {"BRACERS", BRACERS},
        {"HELMET", HELMET},
        {"PANTS", PANTS},
        {"BELT", BELT},
        {"SHIELD", SHIELD},
        {"NECKLACE", NECKLACE},
        {"RING", RING},
        {"BOOK", BOOK},
        {"SCROLL", SCROLL},
        {"POTION", POTION},
        {"FOOD", FOOD},
        {"CHEST", CHEST},
        {"OTHER", OTHER},
        {"SWORD", SWORD},
        {"DAGGER", DAGGER},
        {"AXE", AXE},
        {"MACE", MACE},
        {"STAFF", STAFF},
        {"ARMORHEAVY", ARMORHEAVY},
        {"ARMORMEDIUM", ARMORMEDIUM},
        {"ARMORLIGHT", ARMORLIGHT},
        {"CONSUMABLE", CONSUMABLE},
        {"NONECONSUMABLE", NONECONSUMABLE},
        {"INSTANT", INSTANT},
        {"CHARGING", CHARGING},
        {"PASSIVE", PASSIVE},
        {"AURAFRIENDLY", AURAFRIENDLY},
        {"ENEMYAURA", ENEMYAURA},
        {"TRUE_DAMAGE", TRUE_DAMAGE},
        {"NORMAL_DAMAGE", NORMAL_DAMAGE},
        {"MAGIC_DAMAGE", MAGIC_DAMAGE},
        {"EARTH", EARTH},
        {"STORM", STORM},
        {"FIRE", FIRE},
        {"DARK", DARK},
        {"MP_STEAL", MP_STEAL},
        {"SP_STEAL", SP_STEAL},
        {"HP_STEAL", HP_STEAL},
        {"MP_BURN", MP_BURN},
        {"SP_BURN", SP_BURN},
        {"MP_SP_RECOVER", MP_SP_RECOVER},
        {"MP_RECOVER", MP_RECOVER},
        {"SP_RECOVER", SP_RECOVER},
        {"HP_RECOVER", HP_RECOVER},
        {"TARGET", TARGET},
        {"SELF", SELF},
        {"ANY_ALLY_EXCLUDE_SELF", ANY_ALLY_EXCLUDE_SELF},
        {"ANY_ALLY", ANY_ALLY},
        {"ALL_ALLIES", ALL_ALLIES},
        {"SINGLE_ENEMY", SINGLE_ENEMY},
        {"ALL_ENEMIES", ALL_ENEMIES},
        {"ANY", ANY},
        {"ALL", ALL},
        {"VICTORY", VICTORY},
        {"DEFEAT", DEFEAT},
        {"DRAW", DRAW},
        {"LANGUAGE", LANGUAGE},
        {"ENGLISH", ENGLISH},
        {"PORTUGUESE", PORTUGUESE},
        {"RUSSIAN", RUSSIAN},
        {"FRENCH", FRENCH},
        {"CHINESE", CHINESE},
        {"JAPANESE", JAPANESE},
        {"KOREAN", KOREAN},
        {"POLISH", POLISH},
        {"SPANISH", SPANISH},
        {"DEFAULT", DEFAULT},
        {"BLOOM", BLOOM},
        {"SOUND", SOUND},
        {"SOUND_VOLUME", SOUND_VOLUME},
        {"MUSIC", MUSIC},
        {"MUSIC_VOLUME", MUSIC_VOLUME},
        {"BLUR", BLUR},
        {"BATTERY_LVL", BATTERY_LVL},
        {"BLOOD", BLOOD},
        {"VIBRATION", VIBRATION},
        {"CUTSCENE_SKIP", CUTSCENE_SKIP},
        {"NEW_INGREDIENT", NEW_INGREDIENT},
        {"SCORE", SCORE},
        {"VICTORIES", VICTORIES},
        {"DEFEATS", DEFEATS},
        {"DRAWS", DRAWS},
        {"RANK", RANK},
        {"PLAYER_NAME", PLAYER_NAME},
        {"GAME_MODE_STORY", GAME_MODE_STORY},
        {"GAME_MODE_SOLO", GAME_MODE_SOLO},
        {"GAME_MODE_SOLO_RANKED", GAME_MODE_SOLO_RANKED},
        {"GAME_MODE_TEAMS", GAME_MODE_TEAMS},
        {"GAME_MODE_COOP", GAME_MODE_COOP},
        {"GAME_TYPE_NORMAL", GAME_TYPE_NORMAL},
        {"GAME_TYPE_COOP", GAME_TYPE_COOP},
        {"GAME_TYPE_RANKED", GAME_TYPE_RANKED},
        {"PLAYERS_1V1", PLAYERS_1V1},
        {"PLAYERS_2V2", PLAYERS_2V2},
        {"PLAYERS_3V3", PLAYERS_3V3},
        {"NAME_ARENA_0", NAME_ARENA_0},
        {"NAME_ARENA_1", NAME_ARENA_1},
        {"NAME_ARENA_2", NAME_ARENA_2},
        {"NAME_ARENA_3", NAME_ARENA_3},
        {"NAME_ARENA_4", NAME_ARENA_4},
        {"NAME_ARENA_5", NAME_ARENA_5},
        {"NAME_ARENA_6", NAME_ARENA_6},
        {"NAME_ARENA_ONLINE", NAME_ARENA_ONLINE},
        {"NAME_TRAINER", NAME_TRAINER},
        {"NAME_OLD_MAGE", NAME_OLD_MAGE},
        {"NAME_BLACKSMITH", NAME_BLACKSMITH},
        {"NAME_VARRIN", NAME_VARRIN},
        {"HE", HE},
        {"SHE", SHE},
        {"HIM", HIM},
        {"HER", HER},
        {"NAME_CURRENT_CLASS", NAME_CURRENT_CLASS},
        {"NAME_BOSS_0", NAME_BOSS_0},
        {"NAME_BOSS_1", NAME_BOSS_1},
        {"NAME_BOSS_2", NAME_BOSS_2},
        {"NAME_BOSS_3", NAME_BOSS_3},
        {"NAME_BOSS_4", NAME_BOSS_4},
        {"NAME_BOSS_5", NAME_BOSS_5},
        {"NAME_BOSS_6", NAME_BOSS_6},
        {"DESCRIPTION_STR", DESCRIPTION_STR},
        {"DESCRIPTION_AGI", DESCRIPTION_AGI},
        {"DESCRIPTION_INT", DESCRIPTION_INT},
        {"DESCRIPTION_DEALS_DMG", DESCRIPTION_DEALS_DMG},
        {"DESCRIPTION_RECOVER", DESCRIPTION_RECOVER},
        {"DESCRIPTION_FEEDBACK", DESCRIPTION_FEEDBACK},
        {"MEDAL_STORY", MEDAL_STORY},
        {"MEDAL_SOLO", MEDAL_SOLO},
        {"MEDAL_TEAM", MEDAL_TEAM},
        {"MEDAL_COOP", MEDAL_COOP},
        {"MEDAL_SURVIVAL", MEDAL_SURVIVAL},
        {"LIBRARY", LIBRARY},
        {"FORGE", FORGE},
        {"CAMERA_MOTION", CAMERA_MOTION},
        {"NAME_BOSS_7", NAME_BOSS_7},
        {"NAME_BOSS_8", NAME_BOSS_8},
        {"NAME_BOSS_9", NAME_BOSS_9},
        {"NAME_BOSS_10", NAME_BOSS_10},
        {"NAME_BOSS_11", NAME_BOSS_11},
        {"NAME_BOSS_12", NAME_BOSS_12},
        {"NAME_ARENA_7", NAME_ARENA_7},
        {"NAME_ARENA_8", NAME_ARENA_8},
        {"NAME_ARENA_9", NAME_ARENA_9},
        {"NAME_ARENA_10", NAME_ARENA_10},
        {"DAY", DAY},
        {"CONTINUE", CONTINUE},
        {"NEW_GAME", NEW_GAME},
        {"NEW_GAME_CONFIRM", NEW_GAME_CONFIRM},
        {"SLEEP", SLEEP},
        {"SLEEP_DESCRIPTION", SLEEP_DESCRIPTION},
        {"FAILED_TO_RUN", FAILED_TO_RUN},
        {"IDENTIFICATION_LENS", IDENTIFICATION_LENS},
        {"UNKNOWN_POTION", UNKNOWN_POTION},
        {"UNIDENTIFIED", UNIDENTIFIED},
        {"UPGRADE_DESC", UPGRADE_DESC},
        {"UPGRADE", UPGRADE},
        {"PERMANENT", PERMANENT},
    };
    // The array converts to a span that holds a pointer and the count, so no row is copied. Each
    // call gives a view of the same read-only table, valid until the program ends, in the order
    // written above. That order is not alphabetical, so finding a name takes a walk through the
    // rows or an index built by the caller, not a binary search.
    return entries;
  }
};
