// The starting schemas of the Template menu; Blog is the first text without a draft.
export interface Template {
  id: string;
  label: string;
  text: string;
}

const BLOG = `// Type DBML here, or edit the tables on the canvas.
// Open Reference in the DBML pane for the full syntax.

Table users {
  id integer [pk, increment]
  username varchar [unique, not null]
  email varchar [unique, not null]
  created_at timestamp [default: \`now()\`]
}

Table posts {
  id integer [pk, increment]
  author_id integer [not null]
  title varchar [not null]
  body text [note: 'Markdown']
  status post_status [default: 'draft']
  published_at timestamp
}

Table comments {
  id integer [pk, increment]
  post_id integer [not null]
  user_id integer [not null]
  body text [not null]
  created_at timestamp
}

Table tags {
  id integer [pk, increment]
  name varchar [unique, not null]
}

Table post_tags {
  post_id integer
  tag_id integer

  indexes {
    (post_id, tag_id) [pk]
  }
}

enum post_status {
  draft
  published
  archived
}

Ref: posts.author_id > users.id
Ref: comments.post_id > posts.id [delete: cascade]
Ref: comments.user_id > users.id
Ref: post_tags.post_id > posts.id
Ref: post_tags.tag_id > tags.id
`;

const SHOP = `Table customers [headercolor: #1d4ed8] {
  id integer [pk, increment]
  email varchar [unique, not null]
  name varchar
}

Table products [headercolor: #15803d] {
  id integer [pk, increment]
  sku varchar [unique, not null]
  name varchar [not null]
  price decimal(10,2) [not null]
}

Table orders [headercolor: #c2410c] {
  id integer [pk, increment]
  customer_id integer [not null]
  placed_at timestamp [default: \`now()\`]
}

Table order_items [headercolor: #c2410c] {
  order_id integer [not null]
  product_id integer [not null]
  quantity integer [not null, default: 1]

  indexes {
    (order_id, product_id) [pk]
  }
}

Table payments [headercolor: #7c3aed] {
  id integer [pk, increment]
  order_id integer [not null]
  amount decimal(10,2) [not null]
}

Ref: orders.customer_id > customers.id
Ref: order_items.order_id > orders.id [delete: cascade]
Ref: order_items.product_id > products.id
Ref: payments.order_id > orders.id
`;

const SAAS = `Table accounts.organizations {
  id integer [pk]
  name varchar [not null]
}

Table accounts.members {
  id integer [pk]
  organization_id integer [ref: > accounts.organizations.id]
  email varchar [unique]
}

Table accounts.profiles {
  member_id integer [pk, ref: - accounts.members.id]
  display_name varchar
}

Table billing.subscriptions {
  id integer [pk]
  organization_id integer [ref: > accounts.organizations.id]
  plan varchar
}

Table billing.invoices {
  id integer [pk]
  subscription_id integer [ref: > billing.subscriptions.id]
  total decimal(10,2)
}

TableGroup billing_tables {
  billing.subscriptions
  billing.invoices
}
`;

export const TEMPLATES: Template[] = [
  { id: 'blog', label: 'Blog', text: BLOG },
  { id: 'shop', label: 'Online shop', text: SHOP },
  { id: 'saas', label: 'SaaS accounts', text: SAAS },
];

export const INITIAL_TEXT = BLOG;

export const isTemplateText = (text: string) => TEMPLATES.some((template) => template.text === text);
