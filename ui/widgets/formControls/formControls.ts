// The looks of plain fields and buttons in form-panel cards: classes `form-field` (with
// `form-field--mono`) and `form-button` (with `form-button--primary`, `form-button--small`).
import './formButton.css';
import './formField.css';
