# Native build: clang with AddressSanitizer and UndefinedBehaviorSanitizer on
# every target, and coverage hooks so the fuzzers see the core's branches.
set(QV_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_compile_options(${QV_SANITIZE} -fsanitize=fuzzer-no-link -g)
add_link_options(${QV_SANITIZE})
