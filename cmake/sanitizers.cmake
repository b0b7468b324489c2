# SPDX-License-Identifier: MIT
# KORSET_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer for every target.
if(KORSET_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
