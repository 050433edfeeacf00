"""Text rules the command-line checkers share."""


def number(text):
    """The leading decimal number of a value, 0 without one."""
    digits = ""
    for c in text.strip():
        if c.isdigit() or (c in "+-" and not digits) or (c == "." and "." not in digits):
            digits += c
        else:
            break
    try:
        return float(digits)
    except ValueError:
        return 0.0
