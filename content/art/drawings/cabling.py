"""The intro's first photograph: the network rack and its fan."""

from press.darkroom import develop, dither, negative
from press.palettes import PHOTO_RAMP, save_picture


def main():
    tones = negative("cabling", (640, 240))
    tones = develop(
        tones, 28, 99.6, gamma=0.97, contrast=0.3, clarity=0.2, sharpen=0.3, bloom=1.6, grain=0.015
    )
    save_picture("photo_cabling", dither(tones, len(PHOTO_RAMP)), PHOTO_RAMP)


if __name__ == "__main__":
    main()
