#include "content/content.hpp"

// The assembler takes the packer's file as it is. The build tells it where to look.
asm(R"(
  .pushsection .rodata
  .balign 16
  .globl content_block
  .type content_block, %object
content_block:
  .incbin "content_block.bin"
  .size content_block, . - content_block
  .popsection
)");
