// Places data/texts.tsv in the executable, between two symbols, with a NUL after it.
// The build names the file in DELVMOOR_TEXTS_FILE and rebuilds this file when it changes.
#ifndef DELVMOOR_TEXTS_FILE
#error "DELVMOOR_TEXTS_FILE must name data/texts.tsv"
#endif

__asm__(".section .rodata\n"
        ".global delvmoor_texts_begin\n"
        ".type delvmoor_texts_begin, @object\n"
        "delvmoor_texts_begin:\n"
        ".incbin \"" DELVMOOR_TEXTS_FILE "\"\n"
        ".global delvmoor_texts_end\n"
        ".type delvmoor_texts_end, @object\n"
        "delvmoor_texts_end:\n"
        ".byte 0\n"
        ".previous\n");
