# What a distributor may change, as in: cmake --preset release -DVELLMORA_VERSION=1.0.1
set(VELLMORA_VERSION "0.9.5" CACHE STRING "The version that the game shows and reports")
set(VELLMORA_INSTALLER_NAME "" CACHE STRING "The store or package that this build is made for")

# The options file's cipher. Changing any of these resets the options of everyone who already plays.
set(VELLMORA_CIPHER_VECTOR "quoxVembLarkTuzp" CACHE STRING "The initialisation vector: 16 characters")
set(VELLMORA_PASS_PHRASE_TEXT "mossOnTheOldStone" CACHE STRING "The pass phrase's first part: 17 characters")
set(VELLMORA_PASS_PHRASE_DIGITS "582" CACHE STRING "The pass phrase's second part: 3 digits")

# The help sites. With none set, the game has no help button.
set(VELLMORA_HELP_ADDRESS "" CACHE STRING "The site of the help article")
set(VELLMORA_ANDROID_HELP_ADDRESS "" CACHE STRING "The help article on Android")

# The online services, each an address such as https://example.org/vellmora. With none set the game makes no
# connection at all: the services count as available, hold nothing and send nothing.
set(VELLMORA_DATABASE_ADDRESS "" CACHE STRING "The game's database: queues, taken user names, newest versions")
set(VELLMORA_ACCOUNT_ADDRESS "" CACHE STRING "The account service")
set(VELLMORA_ANALYTICS_ADDRESS "" CACHE STRING "The analytics service")

# The link buttons. A button whose address is empty is not shown.
set(VELLMORA_SUPPORT_MAIL "" CACHE STRING "Where the feedback mail goes")
set(VELLMORA_FACEBOOK_PAGE "" CACHE STRING "The game's page on Facebook")
set(VELLMORA_DISCORD_INVITE "" CACHE STRING "The invitation to the game's Discord server")
set(VELLMORA_REDDIT_PAGE "" CACHE STRING "The game's Reddit community")
set(VELLMORA_TWITTER_PROFILE "" CACHE STRING "A developer's Twitter profile")
set(VELLMORA_FEATURED_GAME_LINK "" CACHE STRING "Short link to the store page of a featured game")
set(VELLMORA_FEATURED_GAME_IOS_LINK "" CACHE STRING "The same, on iOS")
set(VELLMORA_ANDROID_STORE_PAGE "" CACHE STRING "The game's page in the Android app store")
set(VELLMORA_IOS_STORE_PAGE "" CACHE STRING "The game's page in the iOS app store")
set(VELLMORA_WEBSITE "" CACHE STRING "The game's website")
set(VELLMORA_OTHER_GAME_PAGE "" CACHE STRING "The Android app store page of another game of ours")
# A build for recording trailers reads the developers' trailer settings file at start.
option(VELLMORA_TRAILER_MODE "Apply the trailer settings file at start" OFF)
if(VELLMORA_TRAILER_MODE)
    set(VELLMORA_TRAILER_MODE_VALUE true)
else()
    set(VELLMORA_TRAILER_MODE_VALUE false)
endif()

# Every build but a release is one for the game's own developers.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(VELLMORA_DEVELOPMENT_BUILD false)
else()
    set(VELLMORA_DEVELOPMENT_BUILD true)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in generated/BuildSettings.h @ONLY)
